// Where the floating windows and the patch windows come back: opened, moved
// by the user and left there, a window comes back with exactly the outer
// frame it had, after a quit and a new start (the floating windows) or after
// its window closed and opened again (the patch windows), on a desktop whose
// window manager frames windows only once it shows them and on one without a
// window manager. A stored frame that would put the title bar off the work
// area is brought back inside it; with empty preferences a floating window
// opens clear of the main window's frame.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The main screen: 1280 x 800, a panel along its top.
constexpr NSPlatform::SPixelRect kBounds{0, 0, 1280, 800};
constexpr NSPlatform::SPixelRect kWorkArea{0, 24, 1280, 800};

// One floating window kind: how it opens and which window it is.
struct SFloater
{
    const char* name;
    std::function<void()> open;
    std::function<CABCWindow*()> window;
};

template <class TToggler> SFloater Floater(const char* name)
{
    return SFloater{name, [] { TToggler::Open(); },
                    []() -> CABCWindow* { return TToggler::GetFloater(); }};
}

const SFloater kFloaters[] = {
    Floater<NSVostrane::CWindowToggler<CKeyboardFloater>>("Keyboard"),
    Floater<NSVostrane::CWindowTogglerEx<CKnobFloater>>("Parameter Pages"),
    Floater<NSVostrane::CWindowTogglerEx<CKnobOverview>>("Parameter Overview"),
    Floater<NSVostrane::CWindowTogglerEx<CSynthFloater>>("Synth Settings"),
    Floater<NSVostrane::CWindowTogglerEx<CDialogPerformance>>("Performance Settings"),
    Floater<NSVostrane::CWindowToggler<CDialogNotes>>("Textpad"),
    Floater<NSVostrane::CWindowTogglerEx<CBrowser>>("Browser"),
    Floater<NSVostrane::CWindowToggler<CDialogMuta>>("Patch Mutator"),
    Floater<NSVostrane::CWindowToggler<CDialogGlobalModifiers>>("Patch Adjuster"),
};

// The desktop's window manager.
struct SManager
{
    const char* name;
    bool late;          // frames a window only once it shows it
    SFrameWidths frame; // of documents and floating windows alike
};

const SManager kManagers[] = {
    {"WindowManager", true, {1, 20, 1, 2}},
    {"NoWindowManager", false, {}},
};

struct SCase
{
    SFloater floater;
    SManager manager;
};

void PrintTo(const SManager& m, std::ostream* os)
{
    *os << m.name;
}

void PrintTo(const SCase& c, std::ostream* os)
{
    *os << c.floater.name << ", " << c.manager.name;
}

std::string Name(const char* text)
{
    std::string name;
    for (const char* c = text; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

std::string CaseName(const testing::TestParamInfo<SCase>& info)
{
    return Name(info.param.floater.name) + "_" + info.param.manager.name;
}

class FloaterPlacementFixture : public NSEditorAppTest::FloaterWindowFixture
{
protected:
    // A browser only hides when the window list closes its windows: every
    // floating window goes with the desktop.
    void TearDown() override
    {
        for (const SFloater& floater : kFloaters)
            if (CABCWindow* window = floater.window())
                CABCWindow::Take(window).reset();
        FloaterWindowFixture::TearDown();
    }

    void Desktop(const SManager& manager)
    {
        fSystem->SetLateFraming(manager.late);
        fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, manager.frame);
        fSystem->SetFrameWidths(NSPlatform::EWindowKind::kFloating, manager.frame);
        NSPlatform::SScreenDevice main;
        main.bounds = kBounds;
        main.workArea = kWorkArea;
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
    }

    // Loop passes until no window awaits its frame (bounded).
    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            fEditor->DriveCompleteEventLoop();
        for (int i = 0; i < 100 && AnyAwaitsFrame(); ++i)
            fEditor->DriveCompleteEventLoop();
        ASSERT_FALSE(AnyAwaitsFrame());
    }

    static bool AnyAwaitsFrame()
    {
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (const CABCWindow* w = CABCWindow::GetEnumWindow(i);
                w->GetNative() != nullptr && w->GetNative()->IsAwaitingFrame())
                return true;
        return false;
    }

    // The user drags the window by its frame: its content to (left, top).
    void Drag(const CABCWindow* window, int left, int top)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMoved;
        in.window = window->GetNative();
        in.position =
            NSPlatform::SPoint{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left)};
        fSystem->Script(in);
    }

    // The outer frame as the desktop shows it.
    static CGlobalRect FrameOf(const CABCWindow* window)
    {
        const SRect r = window->GetNative()->FrameBounds();
        return CGlobalRect(r.left, r.top, r.right, r.bottom);
    }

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

std::vector<SCase> Cases()
{
    std::vector<SCase> cases;
    for (const SFloater& floater : kFloaters)
        for (const SManager& manager : kManagers)
            cases.push_back(SCase{floater, manager});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Floaters, FloaterPlacementTest, testing::ValuesIn(Cases()), CaseName);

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
        std::find_if(std::begin(kFloaters), std::end(kFloaters),
                     [](const SFloater& f) { return std::string(f.name) == "Textpad"; });
    ASSERT_NE(textpad, std::end(kFloaters));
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
