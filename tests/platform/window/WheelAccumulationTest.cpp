/*
 * Checks how CWheelAccumulator turns fractional wheel motion into whole notches of 120 units. Add
 * takes one motion and returns the units it completes, and Remainder tells the notches still kept.
 * The sum carries over from call to call, so each case starts with a fresh accumulator.
 */
#include "platform/window/sdl/CWheelAccumulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{
struct SCase
{
    std::string name;
    std::vector<float> motion;           // in notches, as the desktop reports it
    std::vector<std::int32_t> delivered; // units handed on after each motion
    double kept;                         // notches left over at the end
};
} // namespace

TEST(WheelAccumulationTest, FractionsBecomeWholeNotchesAndTheRestIsKept)
{
    // Notches are cut toward zero: -0.75 twice sums to -1.5, which delivers -120 and keeps -0.5,
    // not -240 and +0.5.
    const SCase cases[] = {
        {"fractions that make one notch", {0.3f, 0.3f, 0.4f}, {0, 0, 120}, 0.0},
        {"motion that cancels out", {-0.5f, 0.5f}, {0, 0}, 0.0},
        {"two and a half notches", {2.5f}, {240}, 0.5},
        {"half kept, then completed", {2.5f, 0.5f}, {240, 120}, 0.0},
        {"whole notches up", {1.0f, 3.0f}, {120, 360}, 0.0},
        {"whole notches down", {-1.0f, -2.0f}, {-120, -240}, 0.0},
        {"down by fractions", {-0.75f, -0.75f}, {0, -120}, -0.5},
        {"a tenth at a time",
         {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 120},
         0.0},
    };
    for (SCase const& c : cases)
    {
        CWheelAccumulator wheel;
        std::vector<std::int32_t> delivered;
        for (float m : c.motion)
            delivered.push_back(wheel.Add(m));
        EXPECT_EQ(delivered, c.delivered) << c.name;
        // Fractions such as 0.1f have no exact binary form, so the remainder is compared with a
        // tolerance.
        EXPECT_NEAR(wheel.Remainder(), c.kept, 1e-6) << c.name;
    }
}

TEST(WheelAccumulationTest, MotionThatIsNoNumberChangesNothing)
{
    CWheelAccumulator wheel;
    EXPECT_EQ(wheel.Add(0.5), 0);
    // Were a NaN added, the sum would stay NaN for good; the kept half must survive to complete
    // the notch below.
    EXPECT_EQ(wheel.Add(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wheel.Add(std::numeric_limits<double>::infinity()), 0);
    EXPECT_NEAR(wheel.Remainder(), 0.5, 1e-6);
    EXPECT_EQ(wheel.Add(0.5), 120);
}
