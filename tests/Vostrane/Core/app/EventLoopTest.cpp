/*
 * Drives the application's event loop with scripted input and checks where each event ends up.
 * Keys, clicks, wheel turns and modifier changes are followed to the view, window or application
 * that handles them, and quit and close requests to the windows they ask. Input is scripted first,
 * then passes are run, and only then are the recorded calls read. Many checks depend on the test
 * clock, which is moved on to separate clicks or to make an idle pass due. Failures thrown inside
 * a pass must leave the loop able to handle the next event.
 */
#include "AppFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "platform/window/SEventRecord.h"

#include <functional>
#include <stdexcept>

namespace NSAppTest
{
namespace
{

using NSPlatform::SInputEvent;

class EventLoopTest : public AppFixture
{
};

// A view whose click fails the way its test chose.
class CFailingView : public CView
{
public:
    CFailingView(CGroupView* parent, CLocalRect rect, std::function<void()> fail)
        : CView(parent), fFail(std::move(fail))
    {
        *GetRectPtr() = rect;
    }

    void Click(const CClickSpec&) override
    {
        // Counted before the failure is raised, since nothing after a throw would run.
        ++fClicks;
        fFail();
    }

    std::function<void()> fFail;
    int fClicks = 0;
};

// Counts occurrences that don't overlap, as each search starts behind the last match. The part
// must not be empty, or the search would never move on.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(EventLoopTest, ModifierChangesBecomeSyntheticKeyEventsOnEmptyPasses)
{
    SInputEvent shift;
    shift.type = SInputEvent::EType::kModifiers;
    shift.modifiers = NSPlatform::kInputShift;
    Input(shift);
    // One pass takes the input in and a further, empty pass turns the changed modifiers into a key
    // event, hence two passes for each change.
    fApp->DriveCompleteEventLoop();
    fApp->DriveCompleteEventLoop();
    ASSERT_EQ(fApp->fKeys.size(), 1u);
    EXPECT_EQ(fApp->fKeys[0].fState, CKeySpec::kDown);
    EXPECT_EQ(fApp->fKeys[0].fMacMessage, 0xF000);
    // The 0x0200 bit is set while Shift is down and clear in the event for its release.
    EXPECT_TRUE(fApp->fKeys[0].fMacModifiers & 0x0200);

    shift.modifiers = 0;
    Input(shift);
    fApp->DriveCompleteEventLoop();
    fApp->DriveCompleteEventLoop();
    ASSERT_EQ(fApp->fKeys.size(), 2u);
    EXPECT_EQ(fApp->fKeys[1].fState, CKeySpec::kUp);
    EXPECT_FALSE(fApp->fKeys[1].fMacModifiers & 0x0200);

    // Nothing changes: no more key events.
    Pump(5);
    EXPECT_EQ(fApp->fKeys.size(), 2u);
}

TEST_F(EventLoopTest, KeysGoToTheFocusViewElseTheFrontWindowElseTheApplication)
{
    SInputEvent key;
    key.type = SInputEvent::EType::kKey;
    key.pressed = true;
    key.key = 4; // A
    key.text = "a";
    Input(key);
    Pump(3);
    ASSERT_FALSE(fApp->fKeys.empty());
    EXPECT_EQ(fApp->fKeys.back().fVirtualKey, CKeySpec::kA);
    // The list may hold more than one entry by now, so later checks compare with this size instead
    // of a fixed number.
    const std::size_t toApp = fApp->fKeys.size();

    CTestWindow* window = OpenWindow();
    Pump(3);
    Input(key);
    Pump(3);
    EXPECT_EQ(fApp->fKeys.size(), toApp);
    ASSERT_FALSE(window->fKeys.empty());
    EXPECT_EQ(window->fKeys.back().fASCII, 'a');

    std::vector<std::string> log;
    CRecordingView view(window->GetRootView(), CLocalRect(0, 0, 10, 10), "v", &log);
    // The view must be allowed to have the focus before it asks for it.
    view.SetCanHaveFocus(true);
    view.SetFocus();
    const std::size_t toWindow = window->fKeys.size();
    Input(key);
    Pump(3);
    EXPECT_EQ(window->fKeys.size(), toWindow);
    // The log also holds other calls, such as idle passes, so the entry is searched for and not
    // expected at a fixed place.
    EXPECT_NE(std::find(log.begin(), log.end(), "v key"), log.end());
}

TEST_F(EventLoopTest, ClicksWithinFourPixelsAndThirtyTicksAreDoubleClicks)
{
    CTestWindow* window = OpenWindow();
    NSPlatform::CNativeWindow* native = window->GetNative();
    Pump(3);

    struct SCase
    {
        int dx;
        int dy;
        std::uint32_t ticks;
        bool doubleClick;
    };
    // The limits are tried from both sides: 4 pixels still count and 5 don't, 29 ticks still count
    // and 30 don't. Distance is measured for each axis alone: 4 across and 4 down pass, though the
    // straight line between the points is longer than 5.
    const SCase cases[] = {{4, 4, 10, true},
                           {5, 0, 10, false},
                           {0, 5, 10, false},
                           {0, 0, 29, true},
                           {0, 0, 30, false}};
    for (const SCase& c : cases)
    {
        window->fClicks.clear();
        // Moves past the double-click time, so the first click of this case can't pair with the
        // last click of the one before.
        fClock.AdvanceTicks(60);
        const std::uint32_t at = fClock.Ticks() + 1;
        Click(native, 50, 50, 0, NSPlatform::kInputLeftButton, at);
        // The second click is scripted relative to the first, so the gap is exactly the number of
        // ticks in the case.
        Click(native, 50 + c.dx, 50 + c.dy, 0, NSPlatform::kInputLeftButton, at + c.ticks);
        Pump(30);
        ASSERT_EQ(window->fClicks.size(), 2u);
        EXPECT_TRUE(window->fClicks[0].IsClick());
        EXPECT_EQ(window->fClicks[1].IsDoubleClick(), c.doubleClick)
            << c.dx << "," << c.dy << " after " << c.ticks << " ticks";
    }

    // A third quick click counts as a single click again.
    window->fClicks.clear();
    fClock.AdvanceTicks(60);
    // The clicks fall 1, 6 and 11 ticks from now, each well within the double-click time of the
    // one before.
    for (std::uint32_t i = 0; i < 3; ++i)
        Click(native, 20, 20, 0, NSPlatform::kInputLeftButton, fClock.Ticks() + 1 + 5 * i);
    Pump(30);
    ASSERT_EQ(window->fClicks.size(), 3u);
    EXPECT_TRUE(window->fClicks[0].IsClick());
    EXPECT_TRUE(window->fClicks[1].IsDoubleClick());
    // The second click completed a pair, so the third starts a new one although it is only five
    // ticks later.
    EXPECT_TRUE(window->fClicks[2].IsClick());
    EXPECT_EQ(window->fClicks[2].GetX(), 20);
}

// Both clicks are at 10, 10 of their own window. The click in the second window starts afresh and
// does not pair with the one in the first.
TEST_F(EventLoopTest, AClickInAnotherWindowIsASingleClick)
{
    CTestWindow* first = OpenWindow("First", 100, 100);
    CTestWindow* second = OpenWindow("Second", 500, 100);
    Pump(3);
    Click(first->GetNative(), 10, 10);
    Pump(4);
    Click(second->GetNative(), 10, 10);
    Pump(4);
    ASSERT_EQ(second->fClicks.size(), 1u);
    EXPECT_TRUE(second->fClicks[0].IsClick());
}

TEST_F(EventLoopTest, ControlClickAsksForAContextMenuAndLeavesTheWindowBehind)
{
    CTestWindow* back = OpenWindow("Back", 100, 100);
    CTestWindow* front = OpenWindow("Front", 500, 100);
    Pump(3);
    ASSERT_EQ(CABCWindow::GetSelected(), front);
    // The right button alone, without a modifier, asks for the menu. The point arrives in the
    // window's own coordinates, the same 30, 40 that were passed in.
    Click(back->GetNative(), 30, 40, 0, NSPlatform::kInputRightButton);
    Pump(4);
    ASSERT_EQ(back->fContextMenus.size(), 1u);
    EXPECT_EQ(back->fContextMenus[0].fX, 30);
    EXPECT_EQ(back->fContextMenus[0].fY, 40);
    EXPECT_TRUE(back->fClicks.empty());
    EXPECT_EQ(CABCWindow::GetSelected(), front);

    // A plain click reaches the background window, which then comes to the
    // front.
    Click(back->GetNative(), 30, 40);
    Pump(4);
    EXPECT_EQ(back->fClicks.size(), 1u);
    EXPECT_EQ(CABCWindow::GetSelected(), back);
}

// The quit arrives as an input event here, unlike the tests below, which call RequestQuit
// directly. Both windows agree, so the loop ends.
TEST_F(EventLoopTest, AQuitRequestClosesEveryWindowAndEndsTheLoop)
{
    OpenWindow("One");
    OpenWindow("Two");
    SInputEvent quit;
    quit.type = SInputEvent::EType::kQuit;
    Input(quit);
    Pump(10);
    EXPECT_EQ(fApp->GetRunState(), CApplication::kQuitting);
    EXPECT_TRUE(fApp->IsClosing());
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

// Windows are asked one after the other, and the first refusal ends the round: the first agrees,
// the second refuses, and the third is not asked at all.
TEST_F(EventLoopTest, AWindowThatRefusesKeepsTheProgramRunningAndASecondRequestTriesAgain)
{
    CTestWindow* first = OpenWindow("First");
    CTestWindow* refusing = OpenWindow("Refusing");
    CTestWindow* third = OpenWindow("Third");
    refusing->fCloseOK = false;
    Pump(10);
    fApp->RequestQuit();
    fApp->DriveCompleteEventLoop();
    // The refusal cancels the request as a whole, so the application is neither quitting nor
    // closing afterwards.
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
    EXPECT_FALSE(fApp->IsClosing());
    EXPECT_EQ(refusing->fCloseAsked, 1);
    EXPECT_EQ(third->fCloseAsked, 0);
    // The first window agreed: it is marked and goes at the next idle pass.
    EXPECT_TRUE(first->IsMarkedForClosing());
    Pump(3);
    // The window has been deleted by now, so its pointer serves only for this lookup and must not
    // be used otherwise.
    EXPECT_FALSE(CABCWindow::IsWindow(first));
    EXPECT_EQ(CABCWindow::CountWindows(), 2);

    // The earlier refusal leaves nothing behind: a new request asks the remaining two windows
    // again and succeeds.
    refusing->fCloseOK = true;
    fApp->RequestQuit();
    Pump(3);
    EXPECT_EQ(fApp->GetRunState(), CApplication::kQuitting);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

TEST_F(EventLoopTest, ASaveStepThatCancelsStopsTheQuitBeforeAnyWindowIsAsked)
{
    CTestWindow* window = OpenWindow();
    fApp->fSaveAll = false;
    Pump(10);
    fApp->RequestQuit();
    Pump(3);
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
    // The save step comes before the windows, so cancelling there leaves them unasked and
    // unmarked.
    EXPECT_EQ(window->fCloseAsked, 0);
    EXPECT_FALSE(window->IsMarkedForClosing());
}

TEST_F(EventLoopTest, TheCloseButtonAsksTheWindowAndClosesItAtTheNextIdle)
{
    CTestWindow* window = OpenWindow();
    SInputEvent close;
    close.type = SInputEvent::EType::kCloseBox;
    close.window = window->GetNative();
    Pump(5);
    Input(close);
    // A single pass is enough for the window to be asked, and it still exists then, so its counter
    // can be read. The deletion waits for an idle pass, which the Pump below provides.
    fApp->DriveCompleteEventLoop();
    EXPECT_EQ(window->fCloseAsked, 1);
    Pump(3);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

TEST_F(EventLoopTest, AnExceptionInAPassIsDroppedAndTheLoopGoesOn)
{
    fApp->fThrowInIdle = true;
    // The clock is moved on so that an idle pass is due and the throw really happens.
    fClock.AdvanceMilliseconds(60);
    EXPECT_NO_THROW(fApp->DriveCompleteEventLoop());
    const int idled = fApp->fIdleCount;
    EXPECT_GE(idled, 1);
    fClock.AdvanceMilliseconds(60);
    EXPECT_NO_THROW(fApp->DriveCompleteEventLoop());
    // The count rises again, which shows that the failed pass did not stop later idle passes, even
    // though this one threw too.
    EXPECT_GT(fApp->fIdleCount, idled);
}

// Runs each way of driving the loop against each kind of failure, nine combinations in all. In
// each, a click fails and the key scripted behind it must still arrive.
TEST_F(EventLoopTest, AnExceptionFromAnEventHandlerIsReportedOnceAndTheNextEventIsHandled)
{
    const struct
    {
        const char* name;
        // A pointer to a member function lets the same body call each of the three entry points.
        void (CApplication::*pass)();
    } entries[] = {{"DriveCompleteEventLoop", &CApplication::DriveCompleteEventLoop},
                   {"DriveEventLoop", &CApplication::DriveEventLoop},
                   {"IdleOtherApps", &CApplication::IdleOtherApps}};
    const struct
    {
        const char* name;
        // The three kinds are reported differently: a standard exception by its message, the
        // framework's by its type name, and anything else, such as a thrown int, as unknown.
        std::function<void()> fail;
        const char* report;
    } failures[] = {
        {"standard", [] { throw std::runtime_error("click failed"); }, "Exception: click failed\n"},
        {"framework", [] { throw XBadFormat(); }, "Exception: NSVostrane::XBadFormat\n"},
        {"other", [] { throw 7; }, "Exception: unknown exception\n"},
    };
    CTestWindow* window = OpenWindow();
    Pump(3);
    SInputEvent key;
    key.type = SInputEvent::EType::kKey;
    key.pressed = true;
    key.key = 4; // A
    key.text = "a";
    for (const auto& entry : entries)
    {
        for (const auto& failure : failures)
        {
            SCOPED_TRACE(std::string(entry.name) + ", " + failure.name);
            // The view lives for one combination only, so its click counter starts at 0 each time
            // and the next failure gets a view of its own.
            CFailingView view(window->GetRootView(), CLocalRect(10, 10, 60, 60), failure.fail);
            window->fKeys.clear();
            // Keeps the click from forming a double click with that of the previous combination.
            fClock.AdvanceTicks(60);
            Click(window->GetNative(), 20, 20);
            Input(key);
            testing::internal::CaptureStderr();
            for (int i = 0; i < 20; ++i)
                (fApp.get()->*entry.pass)();
            const std::string logged = testing::internal::GetCapturedStderr();
            EXPECT_EQ(view.fClicks, 1);
            EXPECT_EQ(Occurrences(logged, failure.report), 1u) << logged;
            // The first check finds the expected report; this one rules out a second report with
            // another text.
            EXPECT_EQ(Occurrences(logged, "Exception: "), 1u) << logged;
            // The key was scripted after the failing click, so its arrival shows that the loop
            // went on with the next event.
            ASSERT_EQ(window->fKeys.size(), 1u);
            EXPECT_EQ(window->fKeys[0].fASCII, 'a');
        }
    }
}

TEST_F(EventLoopTest, TheWheelReachesTheViewUnderThePoint)
{
    CTestWindow* window = OpenWindow();
    std::vector<std::string> log;
    CRecordingView view(window->GetRootView(), CLocalRect(10, 10, 50, 50), "v", &log);
    SInputEvent wheel;
    wheel.type = SInputEvent::EType::kWheel;
    wheel.wheelDelta = 120;
    const NSPlatform::SRect b = window->GetNative()->ClientBounds();
    // The point is in desktop coordinates, vertical first. It lies 20 pixels into the client area
    // on both axes, inside the view's 10 to 50.
    wheel.position = NSPlatform::SPoint{static_cast<std::int16_t>(b.top + 20),
                                        static_cast<std::int16_t>(b.left + 20)};
    Input(wheel);
    Pump(3);
    EXPECT_NE(std::find(log.begin(), log.end(), "v wheel 120"), log.end());
}

TEST_F(EventLoopTest, AMouseUpDropsOnTheWindowAndReleasesTheCapture)
{
    CTestWindow* window = OpenWindow();
    std::vector<std::string> log;
    CRecordingView view(window->GetRootView(), CLocalRect(10, 10, 50, 50), "v", &log);
    // The view must hold the capture before the click, or it would have no capture to be released.
    ASSERT_TRUE(view.BeginMouseCapture());
    Click(window->GetNative(), 20, 20);
    Pump(4);
    // The one release of the button brings both calls. The log is searched, because other calls
    // are recorded in it too.
    EXPECT_NE(std::find(log.begin(), log.end(), "v drop"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "v release"), log.end());
    // The capture is ended by hand before the view, a local, is destroyed.
    view.EndMouseCapture();
}

} // namespace
} // namespace NSAppTest
