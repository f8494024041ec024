/*
 * Checks that a popup window starts hidden and leaves selection and keyboard focus with the
 * document, both when it is shown and when it is clicked. It also checks that the drop-down and
 * picture menus count as control windows, which a plain popup does not. The tests own the windows
 * they make and release them before the fixture closes the rest.
 */
#include "PopupsFixture.h"
#include "portable/Panel/popups/CDropDownMenu.h"
#include "portable/Panel/popups/CMenuFloater.h"
#include "portable/Panel/popups/CPopupWindow.h"

namespace NSPopupsTest
{
namespace
{

using PopupWindowTest = PopupsFixture;

TEST_F(PopupWindowTest, IsAFramelessListedWindowThatStartsHidden)
{
    auto popup = std::make_unique<CPopupWindow>();
    NSPlatform::CNativeWindow* native = popup->GetNative();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Kind(), NSPlatform::EWindowKind::kMenu);
    EXPECT_FALSE(native->HasCloseBox());
    EXPECT_FALSE(native->IsResizable());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(CABCWindow::IsWindow(popup.get()));
    EXPECT_FALSE(popup->WantsToBeOnWindowsMenu());
    EXPECT_FALSE(popup->IsWindowIsControlWindow());
}

TEST_F(PopupWindowTest, ShownItNeverBecomesTheActiveWindow)
{
    auto popup = std::make_unique<CPopupWindow>();
    const CGlobalRect frame(400, 400, 440, 440);
    popup->PrimeAtPos(&frame);
    Pump();
    EXPECT_TRUE(popup->IsShown());
    // Even an explicit request to select it is refused.
    EXPECT_FALSE(popup->Select());
    EXPECT_EQ(CABCWindow::GetSelected(), fWindow);
    EXPECT_EQ(CABCWindow::GetNonFloatingSelected(), fWindow);
    EXPECT_EQ(fSystem->FocusedWindow(), fWindow->GetNative());
    // The popup lies below the document's content, which ends at row 340, so the click that
    // follows can only reach the popup.
    EXPECT_EQ(fSystem->WindowAt(NSPlatform::SPoint{410, 410}), popup->GetNative());

    // A click into it leaves the document selected too.
    Click(SGlobal{410, 410});
    EXPECT_EQ(CABCWindow::GetSelected(), fWindow);
    EXPECT_EQ(fSystem->FocusedWindow(), fWindow->GetNative());
}

TEST_F(PopupWindowTest, DropDownAndPictureMenuAreControlWindows)
{
    EXPECT_TRUE(std::make_unique<CDropDownMenu>()->IsWindowIsControlWindow());
    EXPECT_TRUE(std::make_unique<CMenuFloater>(nullptr, 40, 20, 1)->IsWindowIsControlWindow());
}

} // namespace
} // namespace NSPopupsTest
