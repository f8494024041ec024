#include "platform/controls/CAutoRepeat.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

namespace
{
// Actions of a press made at `start` and polled at every tick up to `end`
// (the press itself counts as one).
int ActionsOverHeldPress(std::uint32_t start, std::uint32_t end)
{
    CAutoRepeat repeat;
    repeat.Start(start);
    int actions = 1;
    for (std::uint32_t t = start; t != end + 1; ++t)
        actions += repeat.Poll(t) ? 1 : 0;
    return actions;
}
} // namespace

TEST(AutoRepeat, FirstDelayThenInterval)
{
    struct SCase
    {
        std::uint32_t held;
        int actions;
    } const cases[] = {{0, 1}, {14, 1}, {15, 2}, {17, 2}, {18, 3}, {60, 17}};
    for (const auto& c : cases)
        EXPECT_EQ(ActionsOverHeldPress(1000, 1000 + c.held), c.actions) << "held " << c.held;
}

TEST(AutoRepeat, SurvivesTheTickCounterWrap)
{
    EXPECT_EQ(ActionsOverHeldPress(0xFFFFFFF8u, 0xFFFFFFF8u + 60), 17);
}

TEST(AutoRepeat, ASlowPassFiresOnceAndCountsOnFromIt)
{
    CAutoRepeat repeat;
    repeat.Start(0);
    EXPECT_EQ(repeat.TicksUntilNext(5), 10u);
    EXPECT_TRUE(repeat.Poll(100));
    EXPECT_FALSE(repeat.Poll(101));
    EXPECT_EQ(repeat.TicksUntilNext(101), 2u);
    EXPECT_TRUE(repeat.Poll(103));
}
