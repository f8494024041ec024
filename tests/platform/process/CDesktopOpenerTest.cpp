#include "OpenerFixture.h"

#include "platform/process/CDesktopOpener.h"
#include "platform/process/XProcessError.h"

namespace
{

using NSPlatform::CDesktopOpener;
using NSPlatform::XProcessError;

class CDesktopOpenerTest : public OpenerFixture
{
};

TEST_F(CDesktopOpenerTest, AMissingOpenerIsAFailure)
{
    EXPECT_THROW(CDesktopOpener::OpenFile("/tmp/page.htm"), XProcessError);
    EXPECT_THROW(CDesktopOpener::OpenWebAddress("https://example.org/"), XProcessError);
}

TEST_F(CDesktopOpenerTest, TheTargetIsOneArgumentThatNoShellReads)
{
    InstallOpener(0);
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
    for (const char* bad : {"page.htm", "--help", ""})
        EXPECT_THROW(CDesktopOpener::OpenFile(bad), XProcessError) << bad;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help",
                            "https://example.org/\nx", "ftp://example.org/"})
        EXPECT_THROW(CDesktopOpener::OpenWebAddress(bad), XProcessError) << bad;
    EXPECT_EQ(Arguments(), "");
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

} // namespace
