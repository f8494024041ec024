/*
 * Checks the caret's blink against plain tick numbers, with no window or clock: shown and hidden
 * phases alternate from the last restart.
 */
#include "platform/controls/CCaretBlink.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

TEST(CaretBlink, ShownThenHiddenFromTheRestart)
{
    CCaretBlink blink;
    blink.Restart(100);
    struct SCase
    {
        std::uint32_t at;
        bool shown;
        std::uint32_t untilChange;
    } const cases[] = {
        {100, true, 32}, {131, true, 1}, {132, false, 32}, {163, false, 1}, {164, true, 32}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(blink.IsShown(c.at), c.shown) << c.at;
        EXPECT_EQ(blink.TicksUntilChange(c.at), c.untilChange) << c.at;
    }
    blink.Restart(140);
    EXPECT_TRUE(blink.IsShown(140)) << "a restart shows the caret at once";
    // 0x0F is 31 ticks after 0xFFFFFFF0 in unsigned arithmetic and 0x10 is 32, the first hidden
    // tick.
    blink.Restart(0xFFFFFFF0u);
    EXPECT_TRUE(blink.IsShown(0x0Fu));
    EXPECT_FALSE(blink.IsShown(0x10u)) << "across the wrap";
}
