/*
 * Checks how files, web addresses and anchors within files are handed to the desktop's opener, and
 * how its exit status comes back as an exception. The fixture points PATH at a scratch folder,
 * where InstallOpener puts a script that records its arguments and ends with a chosen status. A
 * test therefore installs the script first, opens something, and then reads the record with
 * Arguments. Targets that are refused must leave that record empty.
 */
#include "OpenerFixture.h"

#include "platform/process/CDesktopOpener.h"
#include "platform/process/XDesktopOpenFailure.h"
#include "platform/process/XNoDesktopViewer.h"
#include "platform/process/XProcessError.h"
#include "tests/support/ParamNames.h"

#include <optional>
#include <ostream>

namespace
{

using NSPlatform::CDesktopOpener;
using NSPlatform::XProcessError;

class CDesktopOpenerTest : public OpenerFixture
{
};

TEST_F(CDesktopOpenerTest, AMissingOpenerIsAFailure)
{
    // No InstallOpener call comes before this, so the scratch folder on PATH holds no xdg-open to
    // run.
    EXPECT_THROW(CDesktopOpener::OpenFile("/tmp/page.htm"), XProcessError);
    EXPECT_THROW(CDesktopOpener::OpenWebAddress("https://example.org/"), XProcessError);
}

TEST_F(CDesktopOpenerTest, TheTargetIsOneArgumentThatNoShellReads)
{
    InstallOpener(0);
    // The script writes one line for each argument, so a target split at its space would be
    // recorded as several lines. The semicolon and the $( ) would create the two files if a shell
    // read them.
    const std::string target = fFolder + "/a b;touch hacked $(touch hacked2)";
    CDesktopOpener::OpenFile(target);
    EXPECT_EQ(Arguments(), target + "\n");
    EXPECT_FALSE(std::filesystem::exists("hacked"));
    EXPECT_FALSE(std::filesystem::exists("hacked2"));

    CDesktopOpener::OpenWebAddress("https://example.org/?a=1&b=2");
    EXPECT_EQ(Arguments(), "https://example.org/?a=1&b=2\n");
}

TEST_F(CDesktopOpenerTest, TheOpenersFailureStatusThrows)
{
    for (int status : {1, 2, 3, 4})
    {
        InstallOpener(status);
        EXPECT_THROW(CDesktopOpener::OpenFile("/tmp/missing.htm"), XProcessError) << status;
    }
}

TEST_F(CDesktopOpenerTest, OnlyAbsolutePathsAndWebAddressesAreOpened)
{
    InstallOpener(0);
    // The script would record whatever reached it, so the empty record checked below shows that
    // these targets were refused before the opener ran.
    for (const char* bad : {"page.htm", "--help", ""})
        EXPECT_THROW(CDesktopOpener::OpenFile(bad), XProcessError) << bad;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help",
                            "https://example.org/\nx", "ftp://example.org/"})
        EXPECT_THROW(CDesktopOpener::OpenWebAddress(bad), XProcessError) << bad;
    EXPECT_EQ(Arguments(), "");
    // An accepted address is recorded by the same script, so the empty record above was not due to
    // a script that fails to write.
    CDesktopOpener::OpenWebAddress("http://example.org/");
    EXPECT_EQ(Arguments(), "http://example.org/\n");
}

TEST_F(CDesktopOpenerTest, AnAnchorOpensAsTheFragmentOfTheFilesAddress)
{
    InstallOpener(0);
    struct SCase
    {
        std::string path;
        std::string anchor;
        std::string address;
    };
    // Characters with a meaning in an address are percent-encoded in the path while its slashes
    // stay: a space becomes %20, # becomes %23 and % becomes %25. Only the # before the anchor
    // remains as it is. Text outside ASCII is encoded byte by byte, so the two bytes C3 A4 give
    // %C3%A4.
    const SCase cases[] = {
        {"/usr/lib/q5/Q5Edit.help/index.htm", "osc-1",
         "file:///usr/lib/q5/Q5Edit.help/index.htm#osc-1"},
        {"/home/ann/Q5 Edit.help/a#b%c.htm", "Mod_2.x",
         "file:///home/ann/Q5%20Edit.help/a%23b%25c.htm#Mod_2.x"},
        {"/h\xC3\xA4lp/?x=1&y.htm", "top", "file:///h%C3%A4lp/%3Fx%3D1%26y.htm#top"},
    };
    for (const SCase& c : cases)
    {
        CDesktopOpener::OpenFileAnchor(c.path, c.anchor);
        EXPECT_EQ(Arguments(), c.address + "\n") << c.anchor;
    }
}

TEST_F(CDesktopOpenerTest, OnlyPlainAnchorsOfAbsolutePathsAreOpened)
{
    InstallOpener(0);
    // One character over the limit; the last check of this test accepts an anchor of exactly
    // kMaxAnchorLength, which pins the bound from both sides.
    const std::string tooLong(CDesktopOpener::kMaxAnchorLength + 1, 'a');
    for (const std::string& bad : {std::string(), std::string("a b"), std::string("x#y"),
                                   std::string("../etc"), std::string("a\"b"), std::string("a;b"),
                                   std::string("a\nb"), std::string("\xC3\xA4"), tooLong})
        EXPECT_THROW(CDesktopOpener::OpenFileAnchor("/tmp/page.htm", bad), XProcessError) << bad;
    for (const char* bad : {"page.htm", "--help", ""})
        EXPECT_THROW(CDesktopOpener::OpenFileAnchor(bad, "top"), XProcessError) << bad;
    EXPECT_EQ(Arguments(), "");
    EXPECT_TRUE(CDesktopOpener::IsValidAnchor(std::string(CDesktopOpener::kMaxAnchorLength, 'a')));
}

// How the opener's failures are told apart: the user mends a missing viewer
// by installing one, and every other failure is the desktop's; the cause
// says which of xdg-open's documented answers came (1 bad command line,
// 2 no such file, 3 no program for it, 4 the action failed), or that there
// is no xdg-open at all.
using ECause = NSPlatform::XDesktopOpenFailure::ECause;

// One row of the table below: what the opener does and which failure must come out of it.
struct SOpenerOutcome
{
    const char* fWhat;
    // The opener's exit status, or -1 for no opener on PATH.
    int fStatus;
    bool fThrows;
    bool fNoViewer;
    // The failure's cause, when it throws.
    ECause fCause = ECause::kOpenerFailed;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its words and not
// its raw bytes.
std::ostream& operator<<(std::ostream& out, SOpenerOutcome const& c)
{
    return out << c.fWhat;
}

class DesktopOpenerOutcome : public OpenerFixture,
                             public ::testing::WithParamInterface<SOpenerOutcome>
{
};

TEST_P(DesktopOpenerOutcome, OnlyAMissingViewerIsToldAsOne)
{
    SOpenerOutcome const& c = GetParam();
    // For -1 nothing is installed, which leaves PATH without an xdg-open.
    if (c.fStatus >= 0)
        InstallOpener(c.fStatus);
    bool thrown = false;
    bool noViewer = false;
    // Stays empty when only the general XProcessError is caught, so a failure that carries no
    // cause is noticed below.
    std::optional<ECause> cause;
    // Handlers are tried in order, so the general XProcessError has to come last; placed first, it
    // would take the other failures and their causes would be lost.
    try
    {
        CDesktopOpener::OpenFile("/tmp/page.htm");
    }
    catch (NSPlatform::XNoDesktopViewer const& failure)
    {
        thrown = true;
        noViewer = true;
        cause = failure.Cause();
    }
    catch (NSPlatform::XDesktopOpenFailure const& failure)
    {
        thrown = true;
        cause = failure.Cause();
    }
    catch (XProcessError const&)
    {
        thrown = true;
    }
    EXPECT_EQ(thrown, c.fThrows);
    EXPECT_EQ(noViewer, c.fNoViewer);
    if (c.fThrows)
    {
        ASSERT_TRUE(cause.has_value()) << "an opener's failure without its cause";
        EXPECT_EQ(*cause, c.fCause);
    }
}

// Only the absent opener and status 3 count as a missing viewer. Status 5 stands for codes outside
// the known answers, which fall back to kOpenerFailed, the same cause as 1 and 4.
INSTANTIATE_TEST_SUITE_P(
    Opener, DesktopOpenerOutcome,
    ::testing::Values(SOpenerOutcome{"opened", 0, false, false},
                      SOpenerOutcome{"no opener", -1, true, true, ECause::kNoOpener},
                      SOpenerOutcome{"no program for it", 3, true, true, ECause::kNoProgram},
                      SOpenerOutcome{"refused", 1, true, false, ECause::kOpenerFailed},
                      SOpenerOutcome{"missing file", 2, true, false, ECause::kNoTarget},
                      SOpenerOutcome{"action failed", 4, true, false, ECause::kOpenerFailed},
                      SOpenerOutcome{"an undocumented status", 5, true, false,
                                     ECause::kOpenerFailed}),
    NSTestSupport::SPrintedWordsName());

} // namespace
