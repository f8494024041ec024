// Help > Keyboard Shortcuts (904) with the help book made beside the
// program: the page opens in the desktop's viewer (a fake `xdg-open` on
// PATH), and when it cannot, the help alert names the cause.
#include "EditorMenuFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/services/CMacHelp.h"
#include "tests/support/CFakeDesktopOpener.h"
#include "tests/support/ParamNames.h"

#include <filesystem>
#include <ostream>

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

INSTANTIATE_TEST_SUITE_P(
    Menu, ShortcutsHelpCommand,
    ::testing::Values(SShortcutsCase{"the page opens", 0, nullptr},
                      SShortcutsCase{"no opener", CFakeDesktopOpener::kAbsent,
                                     "No program to show help pages (xdg-open) was found."},
                      SShortcutsCase{"no program for the page", 3,
                                     "No program to show help pages (xdg-open) was found."},
                      SShortcutsCase{"the opener fails", 4,
                                     "The desktop could not show the page."}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSEditorMenuTest
