// Help > Keyboard Shortcuts (904) with the help book made beside the
// program: the page opens in the desktop's viewer (a fake `xdg-open` on
// PATH), and when it cannot, the help alert names the cause. Help > web page
// (906) alike: the address opens, or its alert names the cause.
#include "EditorMenuFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/services/CMacHelp.h"
#include "gui/Q5WebPage.h"
#include "gui/app/EditorMenuCommands.h"
#include "tests/support/CFakeDesktopOpener.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace NSEditorMenuTest
{
namespace
{

using NSTestSupport::CFakeDesktopOpener;

const std::string kBook = std::string(NSTestSupport::BinaryDir()) + "/Q5Edit.help";
const std::string kPage = "zvq5_ref_-_keyboard_shortcuts.htm";

struct SShortcutsCase
{
    const char* fWhat;
    // The fake opener's status, or CFakeDesktopOpener::kAbsent.
    int fOpener;
    // The cause the alert names; none: the page opened and no alert shows.
    const char* fCause;
};

std::ostream& operator<<(std::ostream& out, SShortcutsCase const& c)
{
    return out << c.fWhat;
}

class ShortcutsHelpCommand : public EditorMenuFixture,
                             public ::testing::WithParamInterface<SShortcutsCase>
{
protected:
    void TearDown() override
    {
        NSVostrane::CMacHelp::RegisterHelpBookFolder("");
        EditorMenuFixture::TearDown();
    }
};

TEST_P(ShortcutsHelpCommand, OpensThePageOrTellsWhyNot)
{
    SShortcutsCase const& c = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(kBook + "/" + kPage))
        << "the help book is made before the tests";
    ASSERT_TRUE(NSVostrane::CMacHelp::RegisterHelpBookFolder(kBook));
    const CFakeDesktopOpener opener(c.fOpener);
    fAlertTexts.clear();

    Command(904);

    if (c.fCause == nullptr)
    {
        EXPECT_TRUE(fAlertTexts.empty());
        EXPECT_EQ(opener.Opened(), kBook + "/" + kPage);
        return;
    }
    ASSERT_EQ(fAlertTexts.size(), 1u);
    EXPECT_EQ(fAlertTexts.front(),
              std::string("Help|The help page could not be opened. ") + c.fCause + "|");
}

// The causes of the opener (CFakeDesktopOpener: none, or xdg-open's
// documented statuses) as both alerts name them.
constexpr const char* kNoOpener = "xdg-open is not installed: no program can show pages.";
constexpr const char* kNoProgram = "xdg-open found no program for the page (install a browser).";
constexpr const char* kOpenerFailed = "xdg-open failed to show the page.";

INSTANTIATE_TEST_SUITE_P(
    Menu, ShortcutsHelpCommand,
    ::testing::Values(SShortcutsCase{"the page opens", 0, nullptr},
                      SShortcutsCase{"no opener", CFakeDesktopOpener::kAbsent, kNoOpener},
                      SShortcutsCase{"no program for the page", 3, kNoProgram},
                      SShortcutsCase{"the opener refuses its command line", 1, kOpenerFailed},
                      SShortcutsCase{"the opener finds no page", 2,
                                     "The page is missing from the help book."},
                      SShortcutsCase{"the opener fails", 4, kOpenerFailed}),
    NSTestSupport::SPrintedWordsName());

class HelpCommandAlerts : public EditorMenuFixture
{
};

TEST_F(HelpCommandAlerts, TheShortcutsHelpAlertNamesAPageMissingFromTheBook)
{
    // A book without the page: the opener is never asked.
    const CTempFolder book;
    ASSERT_TRUE(NSVostrane::CMacHelp::RegisterHelpBookFolder(book.Path()));
    const CFakeDesktopOpener opener(0);
    fAlertTexts.clear();

    Command(904);

    NSVostrane::CMacHelp::RegisterHelpBookFolder("");
    EXPECT_EQ(opener.Opened(), "");
    ASSERT_EQ(fAlertTexts.size(), 1u);
    EXPECT_EQ(fAlertTexts.front(), "Help|The help page could not be opened. The page is missing "
                                   "from the help book.|");
}

struct SWebPageCase
{
    const char* fWhat;
    // The address the command opens.
    const char* fAddress;
    // The fake opener's status, or CFakeDesktopOpener::kAbsent.
    int fOpener;
    // The cause the alert names; none: the page opened and no alert shows.
    const char* fCause;
};

std::ostream& operator<<(std::ostream& out, SWebPageCase const& c)
{
    return out << c.fWhat;
}

class WebPageCommand : public EditorMenuFixture, public ::testing::WithParamInterface<SWebPageCase>
{
};

constexpr const char* kAddress = "https://example.org/q5/";

TEST_P(WebPageCommand, OpensThePageOrTellsWhyNot)
{
    SWebPageCase const& c = GetParam();
    const CFakeDesktopOpener opener(c.fOpener);
    fAlertTexts.clear();

    NSEditorMenuCommands::OpenWebPageAt(c.fAddress);

    if (c.fCause == nullptr)
    {
        EXPECT_TRUE(fAlertTexts.empty());
        EXPECT_EQ(opener.Opened(), c.fAddress);
        return;
    }
    ASSERT_EQ(fAlertTexts.size(), 1u);
    // The answerer records the script without its buttons.
    EXPECT_EQ(fAnswerer->Shown().back(), std::string("[STOP]Error opening webpage. ") + c.fCause);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, WebPageCommand,
    ::testing::Values(
        SWebPageCase{"the page opens", kAddress, 0, nullptr},
        SWebPageCase{"no opener", kAddress, CFakeDesktopOpener::kAbsent, kNoOpener},
        SWebPageCase{"no program for the page", kAddress, 3, kNoProgram},
        SWebPageCase{"the opener refuses its command line", kAddress, 1, kOpenerFailed},
        SWebPageCase{"the opener finds no page", kAddress, 2,
                     "xdg-open found no page at the address."},
        SWebPageCase{"the opener fails", kAddress, 4, kOpenerFailed},
        SWebPageCase{"no address", "", 0,
                     "No web page address was set when the program was built."},
        SWebPageCase{"no web address", "file:///etc/passwd", 0,
                     "The web page address set when the program was built is not a web "
                     "address."}),
    NSTestSupport::SPrintedWordsName());

TEST_F(HelpCommandAlerts, TheWebPageCommandOpensTheBuildsAddress)
{
    const CFakeDesktopOpener opener(0);
    fAlertTexts.clear();

    Command(906);

    // The build's address: none unless the build set one.
    if (kQ5WebPageURL[0] != 0)
    {
        EXPECT_TRUE(fAlertTexts.empty());
        EXPECT_EQ(opener.Opened(), kQ5WebPageURL);
        return;
    }
    EXPECT_EQ(opener.Opened(), "");
    ASSERT_EQ(fAlertTexts.size(), 1u);
    EXPECT_EQ(fAnswerer->Shown().back(), "[STOP]Error opening webpage. No web page address was "
                                         "set when the program was built.");
}

} // namespace
} // namespace NSEditorMenuTest
