// The panel menu's Help: the module type's page of the help book opens in
// the desktop's viewer (a fake `xdg-open` on PATH), and when it cannot, the
// help alert names the cause.

#include "tests/portable/Panel/menus/MenusFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "portable/Modules/ModuleHelp.h"
#include "portable/Panel/menus/CPanelMenu.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/CFakeDesktopOpener.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"

#include <ostream>
#include <string>
#include <vector>

namespace NSMenusTest
{
namespace
{

using CPanelMenu = CPanel::CPanelMenu;
using NSTestSupport::CFakeDesktopOpener;

constexpr u8 kLfo = 26;

// One row of the test: how the desktop and the help book are prepared, and which cause the alert
// must then name.
struct SHelpCase
{
    const char* fWhat;
    // The fake opener's status, or CFakeDesktopOpener::kAbsent.
    int fOpener;
    // Whether the temporary folder is registered as the help book; the page is written separately,
    // by fPage.
    bool fBook;
    bool fPage;
    // The cause the alert names; none: the page opened and no alert shows.
    const char* fCause;
};

// GoogleTest prints a parameter through this operator, so a failing row is reported by its words.
std::ostream& operator<<(std::ostream& out, SHelpCase const& c)
{
    return out << c.fWhat;
}

class PanelMenuHelp : public MenusFixture, public ::testing::WithParamInterface<SHelpCase>
{
protected:
    // The idle hook refers to the alert answerer, a local of the test body that is gone by now, so
    // it is cleared before the base teardown can run an idle pass. The help book registration is
    // static and would otherwise carry this test's folder into the next one.
    void TearDown() override
    {
        fApp->fOnIdle = nullptr;
        CMacHelp::RegisterHelpBookFolder("");
        MenusFixture::TearDown();
    }

    // The texts of the alert box open now: headline and message, each
    // ended by '|'.
    static std::string OpenAlertTexts()
    {
        std::string texts;
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        {
            auto* box = dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i));
            if (box == nullptr)
                continue;
            // A text the box does not have is skipped and leaves no empty field, so a headline and
            // one message give "headline|message|".
            for (int t = 0; t < 3; ++t)
            {
                if (box->GetText(t) == nullptr)
                    continue;
                // The extra byte holds the terminating zero that the conversion to std::string
                // stops at.
                std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
                box->GetText(t)->GetString(text.data());
                texts += std::string(text.data()) + "|";
            }
        }
        return texts;
    }

    CTempFolder fBook;
};

TEST_P(PanelMenuHelp, OpensTheTypesPageOrTellsWhyNot)
{
    SHelpCase const& c = GetParam();
    CPanel* panel = Add(kLfo, 1, 20, 20)->GetPanel();
    const std::string page = Utils::GetHelpURLForModule(kLfo);
    ASSERT_NE(page, "error.htm");
    if (c.fPage)
        fBook.WriteFile(page, "<html/>");
    if (c.fBook)
        ASSERT_TRUE(CMacHelp::RegisterHelpBookFolder(fBook.Path()));
    else
        CMacHelp::RegisterHelpBookFolder("");
    // Stands in for xdg-open before the click and must live until Opened() has been read.
    const CFakeDesktopOpener opener(c.fOpener);
    CAlertAnswerer alerts(*fSystem, fClock, 0, CAlertAnswerer::EButtons::kLeftOut);
    std::vector<std::string> texts;
    // The texts are read while the box is open, because OpenAlertTexts finds only windows that
    // exist at that moment.
    alerts.fWhileOpen = [&texts](int) { texts.push_back(OpenAlertTexts()); };
    // The alert opens inside Choose, where the test body cannot act, so the idle hook gives the
    // answerer its turns.
    fApp->fOnIdle = [&alerts] { alerts.Pass(); };

    const auto picker =
        Choose(EmptyPlace(*panel), "Module", {ItemIndex(CPanelMenu::kScriptID, CPanelMenu::kHelp)});

    ASSERT_TRUE(picker->WasShown());
    if (c.fCause == nullptr)
    {
        EXPECT_TRUE(texts.empty());
        // The opener must have received the full path of the page in the book, not just its name.
        EXPECT_EQ(opener.Opened(), fBook.File(page));
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front(),
              std::string("Help|The help page could not be opened. ") + c.fCause + "|");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(alerts.Shown().front().rfind("[STOP]", 0), 0u);
}

// The last two rows use an opener that would succeed (status 0), so their alerts can come only
// from the missing page or book. Statuses 3 and 4 are told apart by the text of the cause.
INSTANTIATE_TEST_SUITE_P(
    Panel, PanelMenuHelp,
    ::testing::Values(
        SHelpCase{"the page opens", 0, true, true, nullptr},
        SHelpCase{"no opener", CFakeDesktopOpener::kAbsent, true, true,
                  "xdg-open is not installed: no program can show pages."},
        SHelpCase{"no program for the page", 3, true, true,
                  "xdg-open found no program for the page (install a browser)."},
        SHelpCase{"the opener fails", 4, true, true, "xdg-open failed to show the page."},
        SHelpCase{"the page is missing", 0, true, false, "The page is missing from the help book."},
        SHelpCase{"no help book", 0, false, false,
                  "The help book is not installed beside the program."}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSMenusTest
