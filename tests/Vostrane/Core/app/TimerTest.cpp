/*
 * Checks periodic timers against a clock that the tests move by hand. A test advances the clock
 * and calls ServeDueTimers, which runs the callbacks whose periods have ended; one test lets the
 * event loop do both. Record is the callback, and it notes each call in the SCalls given as the
 * timer's user data, then runs the optional hook. Through that hook tests delete timers, make new
 * ones or throw while serving is under way.
 */
#include "AppFixture.h"

#include "Vostrane/Core/app/CTimer.h"

#include <functional>

namespace NSAppTest
{
namespace
{

// What a timer's callbacks saw: the tick count and the clock in
// milliseconds at each call. The user data of each timer is its record.
struct SCalls
{
    // The first entry is 1, not 0: the timer counts the period before it calls back.
    std::vector<u32> ticks;
    std::vector<std::uint64_t> atMS;
    // Run after the call is recorded.
    std::function<void(CTimer*)> then;
};

void Record(CTimer* timer)
{
    auto* calls = static_cast<SCalls*>(timer->GetUserData());
    calls->ticks.push_back(timer->GetTickCount());
    calls->atMS.push_back(NSPlatform::CClock::Current().Milliseconds());
    // Comes last because the hook may delete the timer or throw. By then the call is recorded, and
    // nothing after it touches the timer.
    if (calls->then)
        calls->then(timer);
}

class TimerTest : public AppFixture
{
protected:
    // The clock is advanced in microseconds, hence the factor of 1000.
    void ClockAt(std::uint64_t ms) { fClock.AdvanceTo(ms * 1000); }
};

TEST_F(TimerTest, EachElapsedPeriodRunsTheCallbackOnceEvenWhenServedLate)
{
    SCalls calls;
    CTimer timer(&Record, &calls, 20);
    EXPECT_EQ(timer.GetPeriodMS(), 20);
    // Due times stay on multiples of 20 from the start. Serving at 105 makes up for 60, 80 and
    // 100, and the next call comes at 120, not at 125.
    const struct
    {
        std::uint64_t clockMS;
        u32 ticks;
    } steps[] = {
        {0, 0},
        {19, 0},
        {20, 1},
        {39, 1},
        {40, 2},
        // Served late: the three periods missed run in a row.
        {105, 5},
        {119, 5},
        {120, 6},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.clockMS);
        ClockAt(step.clockMS);
        CTimer::ServeDueTimers();
        EXPECT_EQ(timer.GetTickCount(), step.ticks);
    }
    // Late periods were not merged: each one had a call of its own with its own number.
    EXPECT_EQ(calls.ticks, (std::vector<u32>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TimerTest, ADeletedTimerNeverRunsAgainEvenFromInsideACallback)
{
    SCalls first;
    SCalls second;
    auto a = std::make_unique<CTimer>(&Record, &first, 10);
    auto b = std::make_unique<CTimer>(&Record, &second, 10);
    // a's first call deletes itself and b, though both have periods left.
    first.then = [&](CTimer*)
    {
        // Timer a is destroyed while its own callback is running, so serving must not touch it
        // after the return. The hook itself is stored in first and survives.
        b.reset();
        a.reset();
    };
    // At 35 ms each timer has three periods due, at 10, 20 and 30, yet only a's first may run.
    ClockAt(35);
    CTimer::ServeDueTimers();
    EXPECT_EQ(first.ticks, std::vector<u32>{1});
    EXPECT_TRUE(second.ticks.empty());
    EXPECT_EQ(CTimer::LimitSleepTicks(3), 3u) << "no timer is left";

    SCalls third;
    {
        CTimer gone(&Record, &third, 10);
    }
    ClockAt(100);
    CTimer::ServeDueTimers();
    EXPECT_TRUE(third.ticks.empty());
}

TEST_F(TimerTest, ATimerMadeByACallbackWaitsForTheNextServing)
{
    SCalls outer;
    SCalls inner;
    std::unique_ptr<CTimer> made;
    outer.then = [&](CTimer*)
    {
        if (!made)
            made = std::make_unique<CTimer>(&Record, &inner, 1);
    };
    CTimer timer(&Record, &outer, 10);
    ClockAt(10);
    CTimer::ServeDueTimers();
    EXPECT_TRUE(inner.ticks.empty());
    // The inner timer was made at 10 ms with a period of 1, so its periods end at 11 and 12 and
    // both run now.
    ClockAt(12);
    CTimer::ServeDueTimers();
    EXPECT_EQ(inner.ticks, (std::vector<u32>{1, 2}));
}

TEST_F(TimerTest, ACallbackThatThrowsHasCountedItsPeriodAndRunsAgainAtTheNext)
{
    SCalls calls;
    calls.then = [](CTimer*) { throw XBase(); };
    CTimer timer(&Record, &calls, 10);
    ClockAt(10);
    EXPECT_THROW(CTimer::ServeDueTimers(), XBase);
    EXPECT_EQ(timer.GetTickCount(), 1u);
    // Nothing more is due until the next period.
    EXPECT_NO_THROW(CTimer::ServeDueTimers());
    ClockAt(20);
    EXPECT_THROW(CTimer::ServeDueTimers(), XBase);
    EXPECT_EQ(calls.ticks, (std::vector<u32>{1, 2}));
}

TEST_F(TimerTest, TheEventLoopWakesForEachPeriodAndRunsTheCallbackWithinATick)
{
    SCalls calls;
    CTimer timer(&Record, &calls, 20);
    while (fClock.Milliseconds() < 200)
        fApp->DriveCompleteEventLoop();
    // The loop above stops as soon as the clock reaches 200, perhaps before the period due then
    // was served. One more pass serves it, which makes ten.
    fApp->DriveCompleteEventLoop();
    ASSERT_GE(calls.atMS.size(), 10u);
    for (std::size_t i = 0; i < calls.atMS.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Periods count from 1, so entry 0 is due at 20 ms. The 17 ms allowed below is one tick,
        // 16.7 ms, rounded up.
        const std::uint64_t due = (i + 1) * 20;
        EXPECT_EQ(calls.ticks[i], i + 1);
        EXPECT_GE(calls.atMS[i], due);
        EXPECT_LE(calls.atMS[i], due + 17) << "no later than the tick after it was due";
    }
}

TEST_F(TimerTest, TheSleepEndsNoEarlierThanTheNextTimerIsDue)
{
    SCalls calls;
    EXPECT_EQ(CTimer::LimitSleepTicks(3), 3u);
    CTimer slow(&Record, &calls, 1000);
    CTimer fast(&Record, &calls, 20);
    // 20 ms is 1.2 ticks: the wait lasts 2.
    EXPECT_EQ(CTimer::LimitSleepTicks(3), 2u);
    // The timer only shortens a wait: a limit below its 2 ticks stands.
    EXPECT_EQ(CTimer::LimitSleepTicks(1), 1u);
    ClockAt(20);
    // The fast timer is due at this moment, so there is no time left to sleep.
    EXPECT_EQ(CTimer::LimitSleepTicks(3), 0u);
}

TEST_F(TimerTest, BadTimersAreRefused)
{
    SCalls calls;
    EXPECT_THROW(CTimer(&Record, &calls, 0), XInternalError);
    EXPECT_THROW(CTimer(&Record, &calls, -5), XInternalError);
    EXPECT_THROW(CTimer(nullptr, &calls, 10), XInternalError);
    // Serving after the refusals shows that a constructor that throws leaves no timer behind to be
    // called.
    ClockAt(100);
    CTimer::ServeDueTimers();
    EXPECT_TRUE(calls.ticks.empty());
}

} // namespace
} // namespace NSAppTest
