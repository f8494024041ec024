// Where the floating windows and the patch windows come back: opened, moved
// by the user and left there, a window comes back with exactly the outer
// frame it had, after a quit and a new start (the floating windows) or after
// its window closed and opened again (the patch windows), on a desktop whose
// window manager frames windows only once it shows them and on one without a
// window manager. A stored frame that would put the title bar off the work
// area is brought back inside it; with empty preferences a floating window
// opens clear of the main window's frame.

#include "tests/gui/app/editorapp/FloaterTableFixture.h"

#include "gui/PatchWindow/CPatchView.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace NSFloaterPlacementTest
{
namespace
{

using NSPlatform::SFrameWidths;
using NSPlatform::SRect;
using NSVostrane::CABCWindow;
using NSVostrane::CGlobalRect;
using SFloater = NSEditorAppTest::FloaterTableFixture::SFloater;
using SManager = NSEditorAppTest::FloaterTableFixture::SManager;
using SCase = NSEditorAppTest::FloaterTableFixture::SCase;

// A late window manager with a thin bottom edge, and none.
const std::vector<SManager> kManagers = {
    {"WindowManager", true, {1, 20, 1, 2}},
    {"NoWindowManager", false, {}},
};

class FloaterPlacementFixture : public NSEditorAppTest::FloaterTableFixture
{
protected:
    // The first run: `open` at its first idle pass; once every window is
    // framed, `move` (a user's drag, scripted); once that settled, `atEnd`
    // and the quit. Then the editor starts again on the preferences it
    // wrote, and settles.
    void RunQuitAndStart(const std::function<void()>& open, const std::function<void()>& move,
                         const std::function<void()>& atEnd)
    {
        NSTestSupport::CTestEditorApp& first = MakeApp();
        int step = 0;
        int since = 0;
        fOnPass = [&]
        {
            ++since;
            const bool settled = since > 20 && !AnyAwaitsFrame();
            if (step == 0)
            {
                open();
                step = 1;
                since = 0;
            }
            else if (step == 1 && settled)
            {
                move();
                step = 2;
                since = 0;
            }
            else if ((step == 2 && settled) || first.fIdleCount > 500)
            {
                atEnd();
                step = 3;
                first.RequestQuit();
            }
        };
        first.Run();
        EXPECT_EQ(step, 3);
        EXPECT_LT(first.fIdleCount, 500);
        EndApp();
        CABCWindow::CloseAll();
        fResources.Close();
        MakeApp().StartRunning();
        Settle();
    }
};

class FloaterPlacementTest : public FloaterPlacementFixture,
                             public testing::WithParamInterface<SCase>
{
};

TEST_P(FloaterPlacementTest, MovedAndLeftItComesBackWithTheSameFrame)
{
    const SCase& c = GetParam();
    Desktop(c.manager);
    CGlobalRect left;
    RunQuitAndStart(
        c.floater.open,
        [&]
        {
            // 37 px right of and 23 px below where it was, inside
            // the work area.
            const CABCWindow* window = c.floater.window();
            ASSERT_NE(window, nullptr);
            const SRect b = window->GetNative()->ClientBounds();
            Drag(window, std::min(b.left + 37, 680), std::min(b.top + 23, 200));
        },
        [&]
        {
            ASSERT_NE(c.floater.window(), nullptr);
            left = FrameOf(c.floater.window());
        });
    const CABCWindow* again = c.floater.window();
    ASSERT_NE(again, nullptr) << "open again at the start";
    EXPECT_EQ(FrameOf(again), left) << "the same frame";
}

// Left with its title bar above the screen and past its left edge: at the
// next start the title bar lies on the work area, its middle at least (the
// window brought back inside it, or at its default place where the kind
// refuses a saved place above the screen).
TEST_P(FloaterPlacementTest, AStoredFrameOffTheScreenComesBackWithItsTitleBarOnIt)
{
    const SCase& c = GetParam();
    Desktop(c.manager);
    CGlobalRect left;
    RunQuitAndStart(
        c.floater.open,
        [&]
        {
            ASSERT_NE(c.floater.window(), nullptr);
            Drag(c.floater.window(), -40, -30);
        },
        [&]
        {
            ASSERT_NE(c.floater.window(), nullptr);
            left = FrameOf(c.floater.window());
        });
    EXPECT_LT(left.fTop, kWorkArea.top) << "left with its title bar off the work area";
    const CABCWindow* again = c.floater.window();
    ASSERT_NE(again, nullptr);
    const CGlobalRect frame = FrameOf(again);
    const SFrameWidths& widths = c.manager.frame;
    EXPECT_GE(frame.fTop, kWorkArea.top);
    EXPECT_LE(frame.fTop + widths.top, kWorkArea.bottom);
    const int middle = (frame.fLeft + frame.fRight) / 2;
    EXPECT_GE(middle, kWorkArea.left);
    EXPECT_LT(middle, kWorkArea.right);
}

TEST_P(FloaterPlacementTest, WithoutPreferencesItOpensClearOfTheMainWindow)
{
    const SCase& c = GetParam();
    Desktop(c.manager);
    MakeApp().StartRunning();
    Settle();
    c.floater.open();
    Settle();
    const CABCWindow* window = c.floater.window();
    ASSERT_NE(window, nullptr);
    const CGlobalRect frame = FrameOf(window);
    const CGlobalRect main = FrameOf(NSVostrane::CApplication::Get()->GetMainWindow());
    EXPECT_GE(frame.fTop, main.fBottom) << "below the main window's frame";
    EXPECT_LE(frame.fTop + c.manager.frame.top, kWorkArea.bottom) << "its title bar on screen";
}

INSTANTIATE_TEST_SUITE_P(Floaters, FloaterPlacementTest,
                         testing::ValuesIn(FloaterPlacementTest::Cases(kManagers)),
                         FloaterPlacementTest::CaseName);

class FloaterFramingTest : public FloaterPlacementFixture
{
};

// A window manager frames a window (its content moves), and the program
// hears of the frame only at a later pass, perhaps after the user dragged
// the window by its new title bar: the window stays where the user left it,
// not at the place kept for the framing.
TEST_F(FloaterFramingTest, DraggedBeforeItsFrameIsToldItStaysWhereTheUserLeftIt)
{
    Desktop(kManagers[0]);
    ASSERT_TRUE(kManagers[0].late);
    MakeApp().StartRunning();
    Settle();
    const auto textpad =
        std::find_if(Floaters().begin(), Floaters().end(),
                     [](const SFloater& f) { return std::string(f.name) == "Textpad"; });
    ASSERT_NE(textpad, Floaters().end());
    textpad->open();
    CABCWindow* window = nullptr;
    const auto framedNotTold = [&]
    {
        window = textpad->window();
        return window != nullptr &&
               static_cast<const NSPlatform::CHeadlessWindow*>(window->GetNative())->Framing() ==
                   NSPlatform::CHeadlessWindow::EFraming::kMoved;
    };
    for (int i = 0; i < 100 && !framedNotTold(); ++i)
        fEditor->DriveCompleteEventLoop();
    ASSERT_TRUE(framedNotTold()) << "the window manager framed the Textpad";
    const SRect framed = window->GetNative()->ClientBounds();
    // 60 px towards the screen's middle and 40 px down: well beyond what a
    // framing moves a window by.
    const int left = framed.left + (framed.left < 640 ? 60 : -60);
    const int top = framed.top + 40;
    Drag(window, left, top);
    Settle();
    ASSERT_EQ(window, textpad->window());
    const SRect after = window->GetNative()->ClientBounds();
    EXPECT_EQ(after.left, left);
    EXPECT_EQ(after.top, top);
}

class PatchWindowPlacementTest : public FloaterPlacementFixture,
                                 public testing::WithParamInterface<SManager>
{
};

std::string ManagerName(const testing::TestParamInfo<SManager>& info)
{
    return info.param.name;
}

// A patch window closed and opened again comes back with the frame it was
// left with.
TEST_P(PatchWindowPlacementTest, MovedClosedAndOpenedAgainItComesBackWithTheSameFrame)
{
    Desktop(GetParam());
    MakeApp().StartRunning();
    Settle();
    // Not maximised: a maximised window takes the whole room each time.
    CPrefManager::gPrefManager->fData.fMaximizePatchWindows = false;
    CPatch* patch = CPatchManager::gManager->CreateEmptyLocalPatch();
    ASSERT_NE(patch, nullptr);
    Settle();
    CPatchView* view = patch->GetPatchView();
    ASSERT_NE(view, nullptr);
    const CGlobalRect smaller(100, 200, 900, 760);
    view->Position(&smaller);
    Settle();
    const SRect b = view->GetNative()->ClientBounds();
    Drag(view, b.left + 31, b.top + 17);
    Settle();
    const CGlobalRect left = FrameOf(view);

    CABCWindow::Take(view).reset();
    ASSERT_EQ(patch->GetPatchView(), nullptr);
    patch->OpenPatchView(nullptr);
    Settle();
    ASSERT_NE(patch->GetPatchView(), nullptr);
    EXPECT_EQ(FrameOf(patch->GetPatchView()), left);
}

INSTANTIATE_TEST_SUITE_P(Managers, PatchWindowPlacementTest, testing::ValuesIn(kManagers),
                         ManagerName);

} // namespace
} // namespace NSFloaterPlacementTest
