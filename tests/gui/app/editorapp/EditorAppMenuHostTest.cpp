// The editor's menu bar in the patch window the user works in: above the
// window's toolbar, following the window in front, back in the main window
// when no patch window is open; patch windows stay below the main window.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/menus/CMenuBar.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace NSEditorAppTest
{
namespace
{

using NSVostrane::CABCWindow;

class EditorAppMenuHostTest : public EditorAppFixture
{
protected:
    const NSPlatform::CNativeWindow* BarHost() const
    {
        const NSPlatform::CMenuBarWindow* bar = fEditor->GetMenuBar()->MacGetBarWindow();
        return bar != nullptr ? bar->Window().Host() : nullptr;
    }

    CPatchView* OpenPatch()
    {
        CPatchManager::gManager->CreateEmptyLocalPatch();
        IdlePass();
        IdlePass();
        // The frontmost document window: the virtual keyboard, open from the
        // start, floats above it.
        return dynamic_cast<CPatchView*>(CABCWindow::GetNonFloatingSelected());
    }
};

TEST_F(EditorAppMenuHostTest, APatchWindowCarriesTheMenuBarAboveItsToolbarWhileItIsInFront)
{
    MakeApp().StartRunning();
    const CABCWindow* main = fEditor->GetMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(BarHost(), main->GetNative());
    const int band = NSPlatform::CScreens::MenuBarHeight();

    std::vector<CPatchView*> windows;
    for (int i = 0; i < 2; ++i)
    {
        CPatchView* window = OpenPatch();
        ASSERT_NE(window, nullptr);
        windows.push_back(window);
        EXPECT_EQ(BarHost(), window->GetNative());
        // The strip over the band, the window's toolbar and areas below it.
        EXPECT_EQ(window->GetInnerRect().fTop, band);
        EXPECT_EQ(window->GetToolbar()->GetRect().fTop, band);
        EXPECT_EQ(window->GetUpperContainer()->GetRect().fTop, band + CPatchView::kToolbarBand);
        // Maximised, as the preferences start, in the room below the main
        // window.
        const NSPlatform::SRect frame = window->GetNative()->FrameBounds();
        const NSPlatform::SPixelRect work =
            NSPlatform::CScreens::WorkArea(*NSPlatform::CScreens::Main());
        EXPECT_EQ(frame.top, main->GetNative()->FrameBounds().bottom + 1)
            << "below the main window";
        EXPECT_EQ(frame.bottom, work.bottom);
        EXPECT_EQ(frame.right, work.right);
        const auto& shown =
            static_cast<const NSPlatform::CHeadlessWindow*>(window->GetNative())->Presented();
        EXPECT_EQ(shown.GetPixel(shown.Width() - 5, 5), NSPlatform::CMenuPainter::BackColor());
    }

    windows[0]->Select();
    IdlePass();
    EXPECT_EQ(BarHost(), windows[0]->GetNative());

    // The close boxes: an untouched patch closes without asking.
    for (CPatchView* window : windows)
        window->TryClosing();
    IdlePass();
    IdlePass();
    EXPECT_EQ(BarHost(), main->GetNative()) << "no patch window: the main window carries it";
}

} // namespace
} // namespace NSEditorAppTest
