/*
 * Drives a push button through scripted mouse input and checks what CControlTracker::Track returns
 * and what state it leaves behind. Each test queues its whole script first, since Track runs its
 * own loop and comes back only when tracking has ended. The pump and the action run inside that
 * loop, so tests use them to watch the control, or to dispose of it or deactivate it in mid-track.
 * Events that tracking does not use must still be in the queue afterwards.
 */
#include "ControlsFixture.h"

#include "platform/window/CQuitSignal.h"

#include <vector>

using namespace NSPlatform;

class Tracking : public ControlsFixture
{
protected:
    // Not owned here: the window's control list disposes of it. Tests that dispose of the control
    // or close the window must not read this pointer after Track.
    CControl* fButton = nullptr;
    void SetUp() override
    {
        ControlsFixture::SetUp();
        // SRect is top, left, bottom, right, so the button covers v 20..40 and h 20..100. Press,
        // Motion and Button take h first, while SPoint takes v first: Press(50, 30) and SPoint{30,
        // 50} are the same point.
        fButton = Make(kPushButtonProc, SRect{20, 20, 40, 100}, "Go");
    }
};

TEST_F(Tracking, PressAndReleaseInsideReportsTheButtonPart)
{
    Press(50, 30);
    At(5, Motion(60, 32));
    At(10, Button(false, 60, 32));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlButtonPart);
    EXPECT_EQ(fButton->Hilite(), 0) << "the pressed look ends with tracking";
    EXPECT_EQ(fButton->Value(), 0);
}

TEST_F(Tracking, ReleaseOutsideReportsNoPart)
{
    Press(50, 30);
    At(5, Motion(200, 150));
    At(10, Button(false, 200, 150));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
}

// Only the place of the release decides the result. The mouse is off the button from tick 3 to
// tick 6, yet the release at (55, 25) is inside and counts.
TEST_F(Tracking, LeavingAndComingBackStillCounts)
{
    Press(50, 30);
    At(3, Motion(200, 150));
    At(6, Motion(55, 25));
    At(9, Button(false, 55, 25));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlButtonPart);
}

TEST_F(Tracking, ThePressedPartIsHilitedOnlyWhileTheMouseIsOverIt)
{
    std::vector<std::uint8_t> seen;
    CControlTracker::SetPump([&] { seen.push_back(fButton->Hilite()); });
    // Sampled before the press, so that it is the normal face the later samples are compared with.
    const SColor face = Pixel(60, 30);
    std::vector<SColor> faces;
    CControlTracker::SetPump(
        [&]
        {
            seen.push_back(fButton->Hilite());
            faces.push_back(Pixel(60, 30));
        });
    Press(50, 30);
    // The mouse is over the button until tick 2, off it until tick 4 and over it again until the
    // release at tick 6. The pump should therefore see the part, then 0, then the part.
    At(2, Motion(200, 150));
    At(4, Motion(50, 30));
    At(6, Button(false, 50, 30));
    CControlTracker::Track(*fButton, SPoint{30, 50});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kControlButtonPart);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 0), seen.end()) << "outside: not hilited";
    EXPECT_EQ(seen.back(), kControlButtonPart);
    EXPECT_NE(faces.front(), face) << "the pressed face is drawn";
    EXPECT_EQ(Pixel(60, 30), face) << "and the normal face after release";
}

TEST_F(Tracking, TheLoopWaitsInsteadOfSpinning)
{
    int passes = 0;
    CControlTracker::SetPump([&] { ++passes; });
    Press(50, 30);
    const std::uint32_t start = fClock.Ticks();
    At(30, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlButtonPart);
    EXPECT_GE(fClock.Ticks(), start + 30);
    // The release comes at tick 30, so one pass on each of the ticks 0 to 30 makes 31 at most. A
    // loop that polled without waiting would go far past that.
    EXPECT_LE(passes, 31) << "about one pass per tick while nothing happens";
    EXPECT_GE(passes, 1);
}

TEST_F(Tracking, AReleaseAlreadyQueuedOrNoButtonEndsAtOnce)
{
    fSystem.Script(Motion(55, 35));
    SEventRecord r;
    fSystem.EventAvail(kEveryEventMask, r);
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlButtonPart)
        << "the button is not down: released where the mouse is";
    // The clock has not moved: with no button down, Track answers from the mouse position (55,
    // 35), which is inside, without waiting a tick.
    EXPECT_EQ(fClock.Ticks(), 0u);
    fSystem.Script(Button(true, 50, 30));
    fSystem.Script(Button(false, 150, 150));
    // The mask takes only the mouse-down and leaves the mouse-up queued. Track then finds a
    // release that has already happened, at (150, 150), outside the button.
    ASSERT_TRUE(fSystem.WaitNextEvent(EventMaskBit(EEventKind::kMouseDown), 0, r));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
}

TEST_F(Tracking, APressOffEveryPartOrOnAnInactiveControlTracksNothing)
{
    // No release is scripted for this press, so Track has to return by itself when the start point
    // hits no part.
    Press(150, 150);
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{150, 150}), kControlNoPart);
    fButton->Deactivate();
    Press(50, 30);
    At(3, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    // Tracking must not reset the hilite to 0 here, because that would make an inactive control
    // look active.
    EXPECT_EQ(fButton->Hilite(), kControlInactiveHilite);
}

TEST_F(Tracking, AQuitRequestEndsTrackingAsAReleaseOutsideAndStaysQueued)
{
    Press(50, 30);
    SInputEvent quit;
    quit.type = SInputEvent::EType::kQuit;
    At(4, quit);
    // The later release is inside the button. Had tracking missed the quit, it would return the
    // button part at tick 50, so both the result and the clock check tell the two endings apart.
    At(50, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    EXPECT_LT(fClock.Ticks(), 50u);
    SEventRecord r;
    // EventAvail looks at the event without asking for its removal; the quit must still be there
    // for the event loop to act on.
    ASSERT_TRUE(fSystem.EventAvail(EventMaskBit(EEventKind::kHighLevel), r));
    EXPECT_EQ(r.highLevelID, kQuitEventID);
    EXPECT_EQ(fButton->Hilite(), 0);
}

// Losing the focus to another program while the button is held: the
// mouse-up may never come to us, so the suspend ends tracking as a release
// outside would, and it stays queued for the event loop.
TEST_F(Tracking, ASuspendEndsTrackingAsAReleaseOutsideAndStaysQueued)
{
    SInputEvent gain;
    gain.type = SInputEvent::EType::kFocusGained;
    gain.window = fWindow.get();
    fSystem.Script(gain);
    SEventRecord r;
    // Clears what the focus gain queued, so that the suspend found later comes from the focus loss
    // below. Updates are masked out, so the loop ends as soon as no other kind of event is
    // waiting.
    while (fSystem.WaitNextEvent(kEveryEventMask & ~EventMaskBit(EEventKind::kUpdate), 0, r))
    {
    }
    Press(50, 30);
    SInputEvent lose;
    lose.type = SInputEvent::EType::kFocusLost;
    lose.window = fWindow.get();
    At(4, lose);
    At(60, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    EXPECT_LT(fClock.Ticks(), 60u) << "ended by the suspend, not by the release";
    EXPECT_EQ(fButton->Hilite(), 0);
    ASSERT_TRUE(fSystem.EventAvail(EventMaskBit(EEventKind::kOperatingSystem), r));
    EXPECT_EQ(r.message, kSuspendMessage);
}

TEST_F(Tracking, OtherInputStaysQueuedForTheEventLoop)
{
    Press(50, 30);
    SInputEvent key;
    key.type = SInputEvent::EType::kKey;
    key.key = 4;
    key.pressed = true;
    key.text = "a";
    At(2, key);
    At(4, Button(false, 50, 30));
    CControlTracker::Track(*fButton, SPoint{30, 50});
    SEventRecord r;
    // The key went down at tick 2, in the middle of tracking, and must come out afterwards with
    // its character intact.
    ASSERT_TRUE(fSystem.EventAvail(EventMaskBit(EEventKind::kKeyDown), r));
    EXPECT_EQ(r.Character(), 'a');
}

// The pump may run idle, and idle may dispose of the control or close its
// window: tracking must end with part 0 without touching either again.
TEST_F(Tracking, APumpThatDisposesTheControlEndsTrackingWithNoPart)
{
    int pumps = 0;
    CControlTracker::SetPump(
        [&]
        {
            if (++pumps == 3)
                Controls().Dispose(fButton, true);
        });
    Press(50, 30);
    At(20, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    EXPECT_EQ(pumps, 3) << "no pass after the control went";
    EXPECT_EQ(Controls().Count(), 0u);
}

TEST_F(Tracking, APumpThatClosesTheWindowEndsTrackingWithNoPart)
{
    // The window goes in the second pass, long before the release at tick 20. A count still at 2
    // shows that the loop left at once.
    int pumps = 0;
    CControlTracker::SetPump(
        [&]
        {
            if (++pumps == 2)
                fWindow.reset();
        });
    Press(50, 30);
    At(20, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    EXPECT_EQ(pumps, 2);
    EXPECT_EQ(fWindow, nullptr);
}

TEST_F(Tracking, AnActionThatDisposesTheControlEndsTrackingWithNoPart)
{
    int calls = 0;
    const CControl::Action action = [&](CControl& c, ControlPart)
    {
        // The control disposes of itself from inside its own action, so Track must notice this
        // when the action returns, before it uses the control again.
        if (++calls == 2)
            c.Owner().Dispose(&c, false);
    };
    Press(50, 30);
    At(20, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}, action), kControlNoPart);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tracking, APumpThatDeactivatesTheControlEndsTracking)
{
    CControlTracker::SetPump([&] { fButton->Deactivate(); });
    Press(50, 30);
    At(20, Button(false, 50, 30));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlNoPart);
    // Ending the track must leave the inactive look that Deactivate set, not put back hilite 0.
    EXPECT_EQ(fButton->Hilite(), kControlInactiveHilite);
}

TEST_F(Tracking, TheGivenActionRunsEachPassWithThePartUnderTheMouse)
{
    std::vector<ControlPart> parts;
    // Set on the control itself, as Track below is called without an action and then falls back to
    // this one. It also runs while the mouse is off the button, with kControlNoPart.
    fButton->SetAction([&](CControl&, ControlPart part) { parts.push_back(part); });
    Press(50, 30);
    At(2, Motion(200, 150));
    At(4, Motion(51, 31));
    At(6, Button(false, 51, 31));
    EXPECT_EQ(CControlTracker::Track(*fButton, SPoint{30, 50}), kControlButtonPart)
        << "no action given: the control's own";
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts.front(), kControlButtonPart) << "at the press";
    EXPECT_NE(std::find(parts.begin(), parts.end(), kControlNoPart), parts.end());
    EXPECT_EQ(parts.back(), kControlButtonPart);
}
