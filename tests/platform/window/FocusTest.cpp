/*
 * Checks how changes of the desktop's focus turn into activate, suspend and resume records. Each
 * test starts with two document windows, scripts focus gains and losses or calls SelectWindow and
 * Hide, then lets the clock run and compares the records in order. The span matters, because a
 * lost focus becomes a suspend only after a delay, within which another window may still gain it.
 */
#include "HeadlessFixture.h"

using namespace NSPlatform;

class Focus : public HeadlessFixture
{
protected:
    // The windows lie side by side without overlapping. As members of the derived class they are
    // destroyed before the fixture's system that made them.
    std::unique_ptr<CNativeWindow> fA = Window(SRect{0, 0, 100, 100});
    std::unique_ptr<CNativeWindow> fB = Window(SRect{0, 200, 100, 300});

    void Gain(CNativeWindow* w) { fSystem.Script(Of(SInputEvent::EType::kFocusGained, w)); }
    void Lose(CNativeWindow* w) { fSystem.Script(Of(SInputEvent::EType::kFocusLost, w)); }

    // Kinds and windows of the records of the next `ticks` ticks.
    std::vector<SEventRecord> Run(std::uint32_t ticks)
    {
        const std::uint32_t end = fClock.Ticks() + ticks;
        std::vector<SEventRecord> out;
        SEventRecord r;
        const std::uint16_t mask = kEveryEventMask & ~EventMaskBit(EEventKind::kUpdate);
        // A wait returns as soon as a record arrives, so the loop asks again for the ticks that
        // remain until the clock reaches the end. The records therefore cover the whole span,
        // including one that comes late.
        while (fClock.Ticks() < end)
            if (fSystem.WaitNextEvent(mask, end - fClock.Ticks(), r))
                out.push_back(r);
        return out;
    }

    static bool IsSuspendOrResume(const SEventRecord& r)
    {
        return r.what == EEventKind::kOperatingSystem;
    }
};

TEST_F(Focus, MovingBetweenOwnWindowsActivatesWithoutSuspend)
{
    Gain(fA.get());
    auto r = Run(10);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kActivate);
    EXPECT_EQ(r[0].window, fA.get());
    EXPECT_TRUE(r[0].modifiers & kActiveFlag);

    // The desktop reports the loss first, the gain in the same or the next tick.
    Lose(fA.get());
    fSystem.Script(Of(SInputEvent::EType::kFocusGained, fB.get()), fClock.Ticks() + 1);
    // Thirty ticks are enough for a suspend to appear, as the next test shows, so its absence here
    // means that the gain one tick later cancelled it.
    r = Run(30);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].what, EEventKind::kActivate);
    EXPECT_EQ(r[0].window, fA.get());
    EXPECT_FALSE(r[0].modifiers & kActiveFlag);
    EXPECT_EQ(r[1].what, EEventKind::kActivate);
    EXPECT_EQ(r[1].window, fB.get());
    EXPECT_TRUE(r[1].modifiers & kActiveFlag);
    EXPECT_TRUE(fSystem.IsActive());
    EXPECT_EQ(fSystem.FrontWindow(), fB.get());
}

TEST_F(Focus, NoWindowWithFocusSuspendsAndAGainResumes)
{
    Gain(fA.get());
    // Moves the clock to 1. The loss is read at that tick, which is where the 1 in the expected
    // time of the suspend comes from.
    Run(1);
    Lose(fA.get());
    auto r = Run(30);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kOperatingSystem);
    EXPECT_EQ(r[0].message, kSuspendMessage);
    EXPECT_EQ(r[0].when, 1 + CWindowSystem::kSuspendDelayTicks);
    EXPECT_FALSE(fSystem.IsActive());

    Gain(fB.get());
    r = Run(5);
    ASSERT_EQ(r.size(), 1u) << "the application activates its front window itself";
    EXPECT_EQ(r[0].message, kResumeMessage);
    EXPECT_EQ(fSystem.FrontWindow(), fB.get());
    EXPECT_TRUE(fSystem.IsActive());
}

TEST_F(Focus, SelectingAWindowActivatesItAndTakesTheFocus)
{
    fSystem.SelectWindow(fA.get());
    fSystem.SelectWindow(fB.get());
    auto r = Run(5);
    // Selecting A gives one activate; selecting B gives a deactivate for A and then an activate
    // for B.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].window, fA.get());
    EXPECT_EQ(r[1].window, fA.get());
    EXPECT_FALSE(r[1].modifiers & kActiveFlag);
    EXPECT_EQ(r[2].window, fB.get());
    EXPECT_EQ(fSystem.LastSelected(), fB.get());
    // The desktop then confirms the focus: nothing more.
    Lose(fA.get());
    Gain(fB.get());
    EXPECT_TRUE(Run(10).empty());
}

TEST_F(Focus, HidingTheActiveWindowActivatesTheNextOne)
{
    fSystem.SelectWindow(fA.get());
    fSystem.SelectWindow(fB.get());
    Run(1);
    // No focus event is scripted here: hiding alone must produce the deactivate and the activate,
    // in that order.
    fB->Hide();
    auto r = Run(5);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].window, fB.get());
    EXPECT_FALSE(r[0].modifiers & kActiveFlag);
    EXPECT_EQ(r[1].window, fA.get());
    EXPECT_TRUE(r[1].modifiers & kActiveFlag);
    EXPECT_FALSE(std::any_of(r.begin(), r.end(), IsSuspendOrResume));
}

TEST_F(Focus, FloatingWindowsTakeTheFocusWithoutDeactivatingTheDocument)
{
    auto palette = Window(SRect{0, 400, 50, 500}, EWindowKind::kFloating);
    Gain(fA.get());
    Run(1);
    Lose(fA.get());
    Gain(palette.get());
    EXPECT_TRUE(Run(30).empty()) << "no deactivate, no suspend";
    EXPECT_EQ(fSystem.FocusedWindow(), palette.get());
    // Selecting the palette directly must be as quiet as the focus change was, with the document
    // staying active.
    fSystem.SelectWindow(palette.get());
    EXPECT_TRUE(Run(1).empty());
}
