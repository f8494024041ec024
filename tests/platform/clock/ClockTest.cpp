/*
 * Checks how the clocks count and how their waits end. The headless clock moves only when told to
 * or when a wait moves it, so its tests compare exact counts. The steady clock runs in real time,
 * so its tests check lower bounds and what a wait answers. One test swaps the clock that
 * CClock::Current hands out and puts the steady one back.
 */
#include "platform/clock/CClock.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/clock/CSteadyClock.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <thread>

using namespace NSPlatform;

TEST(HeadlessClock, UnitsFollowTheMicrosecondCount)
{
    CHeadlessClock clock;
    EXPECT_EQ(clock.Ticks(), 0u);
    // A tick lasts 1000000 / 60 = 16666.67 microseconds, so 16666 is still tick 0 and 16667 is
    // tick 1. Both units round down, which makes that same moment 16 milliseconds.
    clock.AdvanceMicroseconds(16666);
    EXPECT_EQ(clock.Ticks(), 0u) << "a tick is 1/60 s";
    clock.AdvanceMicroseconds(1);
    EXPECT_EQ(clock.Ticks(), 1u);
    EXPECT_EQ(clock.Milliseconds(), 16u);
    clock.AdvanceMilliseconds(1000);
    EXPECT_EQ(clock.Ticks(), 61u);
    EXPECT_EQ(clock.Milliseconds(), 1016u);
}

TEST(HeadlessClock, NeverGoesBack)
{
    CHeadlessClock clock;
    clock.AdvanceTo(5000);
    clock.AdvanceTo(1000);
    EXPECT_EQ(clock.Microseconds(), 5000u);
}

TEST(HeadlessClock, WaitsEndByMovingTheClock)
{
    CHeadlessClock clock;
    clock.AdvanceMicroseconds(10000); // inside tick 0
    // The wait counts tick boundaries, not a length of time: from 10000 it ends at the start of
    // tick 6, which is 100000, not at 110000. The next wait adds its full 1000 ms to those 100 ms.
    EXPECT_EQ(clock.WaitTicks(6), 6u);
    EXPECT_EQ(clock.Microseconds(), CClock::TickStart(6));
    EXPECT_EQ(clock.WaitMilliseconds(1000), 1100u);
    EXPECT_EQ(clock.WaitTicks(0), clock.Ticks());
}

TEST(HeadlessClock, TickStartIsTheFirstMicrosecondOfATick)
{
    for (std::uint64_t tick : {0u, 1u, 59u, 60u, 61u, 123457u})
    {
        CHeadlessClock clock;
        clock.AdvanceTo(CClock::TickStart(tick));
        EXPECT_EQ(clock.Ticks(), tick);
        if (tick > 0)
        {
            CHeadlessClock before;
            // Tick starts are rounded up, tick 1 beginning at 16667, so one microsecond earlier
            // must still be the tick before. Tick 0 has no such neighbour.
            before.AdvanceTo(CClock::TickStart(tick) - 1);
            EXPECT_EQ(before.Ticks(), tick - 1);
        }
    }
}

TEST(Clock, CurrentIsTheInstalledClockElseTheSteadyOne)
{
    EXPECT_EQ(&CClock::Current(), &CSteadyClock::Get());
    CHeadlessClock clock;
    CClock::Install(&clock);
    EXPECT_EQ(&CClock::Current(), &clock);
    // The installed clock is a local, so it has to be taken out before it leaves scope.
    CClock::Install(nullptr);
    EXPECT_EQ(&CClock::Current(), &CSteadyClock::Get());
}

TEST(SteadyClock, CountsForwardAndWaitsAtLeastAsAsked)
{
    CSteadyClock& clock = CSteadyClock::Get();
    const std::uint64_t start = clock.Microseconds();
    clock.WaitUntil(start + 2000);
    EXPECT_GE(clock.Microseconds(), start + 2000);
}

// A stoppable wait on the headless clock never blocks: it jumps to its
// target, unless a stop was requested first, which leaves the clock alone.
TEST(HeadlessClock, AStoppableWaitJumpsUnlessStopped)
{
    struct SCase
    {
        const char* fName;
        std::uint64_t fStart;
        std::uint64_t fTarget;
        bool fStopped;
        bool fCame;
        std::uint64_t fEnd;
    };
    // A stop wins even over a target already passed: the wait then answers false although there
    // was nothing left to wait for.
    const SCase cases[] = {
        {"ahead", 1000, 11000, false, true, 11000},
        {"behind", 5000, 2000, false, true, 5000},
        {"ahead, stopped", 1000, 11000, true, false, 1000},
        {"behind, stopped", 5000, 2000, true, false, 5000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CHeadlessClock clock;
        clock.AdvanceTo(c.fStart);
        std::stop_source stop;
        if (c.fStopped)
            stop.request_stop();
        EXPECT_EQ(clock.WaitUntil(c.fTarget, stop.get_token()), c.fCame);
        EXPECT_EQ(clock.Microseconds(), c.fEnd);
    }
}

TEST(SteadyClock, AStoppableWaitEndsAtItsTime)
{
    CSteadyClock& clock = CSteadyClock::Get();
    const std::uint64_t start = clock.Microseconds();
    std::stop_source stop;
    EXPECT_TRUE(clock.WaitUntil(start + 2000, stop.get_token()));
    EXPECT_GE(clock.Microseconds(), start + 2000);
}

// A wait an hour long ends at the stop request, whether it came before the
// wait began or while it ran; without it the test would not end.
TEST(SteadyClock, AStopRequestEndsAStoppableWait)
{
    CSteadyClock& clock = CSteadyClock::Get();
    const std::uint64_t hour = 3600ull * 1000 * 1000;

    std::stop_source before;
    before.request_stop();
    EXPECT_FALSE(clock.WaitUntil(clock.Microseconds() + hour, before.get_token()));

    std::stop_source during;
    // Starts as true so that the false must come from the wait. It is read only after the join,
    // which keeps the two threads from racing on it.
    bool came = true;
    std::thread waiter(
        [&] { came = clock.WaitUntil(clock.Microseconds() + hour, during.get_token()); });
    during.request_stop();
    waiter.join();
    EXPECT_FALSE(came);
}
