// The browser in the real editor application: the Window menu's command
// toggles it and checks its item while it is open, a browser that cannot be
// made (a failing allocation, FailingAllocation.cpp) is reported, and the open flag and frame kept
// at quit open it again at the next start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "tests/support/FailingAllocation.h"

#include <gtest/gtest.h>

namespace NSBrowserTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TToggler = NSVostrane::CWindowTogglerEx<CBrowser>;

constexpr NSVostrane::TMenuCommandID kBrowser = 1003;
constexpr long kCommandFailedAlert = 500128006;

std::string Text(CGlobalRect const& r)
{
    return std::to_string(r.fLeft) + "," + std::to_string(r.fTop) + "," + std::to_string(r.fRight) +
           "," + std::to_string(r.fBottom);
}

class BrowserCommandTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
    // The browser item's check mark as the menu bar prepares the menus.
    bool BrowserChecked() { return ItemChecked(kBrowser); }

    void TearDown() override
    {
        // Outside a quit the browser only hides when asked to close.
        if (CBrowser* browser = TToggler::GetFloater())
            NSVostrane::CABCWindow::Take(browser).reset();
        EditorAppFixture::TearDown();
    }

    // The disk page starts in the user's home folder: an empty one.
    NSTestSupport::CScopedEnv fHome{"HOME", fDocuments.Path()};
};

TEST_F(BrowserCommandTest, TheCommandTogglesTheBrowserAndItsItemIsCheckedWhileItIsOpen)
{
    MakeApp().StartRunning();
    EXPECT_FALSE(BrowserChecked());

    Command(kBrowser);
    CBrowser* const browser = TToggler::GetFloater();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->IsShown());
    EXPECT_TRUE(BrowserChecked());

    Command(kBrowser);
    IdlePass();
    EXPECT_EQ(TToggler::GetFloater(), browser);
    EXPECT_FALSE(browser->IsShown());
    EXPECT_FALSE(BrowserChecked());

    Command(kBrowser);
    EXPECT_EQ(TToggler::GetFloater(), browser);
    EXPECT_TRUE(browser->IsShown());
    EXPECT_TRUE(BrowserChecked());
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BrowserCommandTest, ABrowserThatCannotBeMadeIsReportedAndLeavesNoWindow)
{
    MakeApp().StartRunning();
    // The window itself, then a part of its bar or pages, cannot be made.
    for (std::size_t failing : {std::size_t{0}, std::size_t{12}})
    {
        SCOPED_TRACE(failing);
        NSVostrane::gDeferredAlertID = 0;
        NSFailingAllocation::FailAt(failing);
        Command(kBrowser);
        ASSERT_TRUE(NSFailingAllocation::Disarm());
        EXPECT_EQ(NSVostrane::gDeferredAlertID, kCommandFailedAlert);
        EXPECT_EQ(TToggler::GetFloater(), nullptr);
        EXPECT_FALSE(TToggler::IsOpen());
        EXPECT_FALSE(BrowserChecked());
    }
    // The next try makes it.
    NSVostrane::gDeferredAlertID = 0;
    Command(kBrowser);
    EXPECT_NE(TToggler::GetFloater(), nullptr);
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
}

TEST_F(BrowserCommandTest, TheOpenFlagAndFrameKeptAtQuitReopenTheBrowserAtStart)
{
    const CGlobalRect place(300, 160, 560, 620);
    struct SCase
    {
        const char* name;
        bool closeAgain;
    };
    for (SCase const& c : {SCase{"open at quit", false}, SCase{"closed before quit", true}})
    {
        SCOPED_TRACE(c.name);
        QuitAndRestart(
            [&]
            {
                Command(kBrowser);
                MoveTo(TToggler::GetFloater(), place);
                if (c.closeAgain)
                    Command(kBrowser);
            },
            // The quit closes it for good.
            [] { EXPECT_EQ(TToggler::GetFloater(), nullptr); });
        EXPECT_EQ(TToggler::IsOpen(), !c.closeAgain);
        EXPECT_EQ(CPrefManager::gPrefManager->fData.fBrowser.fOpenOnStart, !c.closeAgain);
        if (c.closeAgain)
            Command(kBrowser);
        EXPECT_EQ(Text(ClientOf(TToggler::GetFloater())), Text(place));
        if (CBrowser* browser = TToggler::GetFloater())
            NSVostrane::CABCWindow::Take(browser).reset();
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSBrowserTest
