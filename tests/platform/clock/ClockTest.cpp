#include "platform/clock/CClock.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/clock/CSteadyClock.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

TEST(HeadlessClock, UnitsFollowTheMicrosecondCount)
{
    CHeadlessClock clock;
    EXPECT_EQ(clock.Ticks(), 0u);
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
