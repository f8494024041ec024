/*
 * Checks the integer helpers with literal inputs and results, mostly at the edges: rounding
 * direction, negative numbers, zero divisors and the ends of a range. The tests share no state
 * except the constant kMin, so they can run in any order. Changing how a helper rounds or treats
 * its bounds shows up here first.
 */
#include "Vostrane/Core/support/ArithmeticHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using namespace NSVostrane;

constexpr s32 kMin = std::numeric_limits<s32>::min();

TEST(ArithmeticHelpers, MinMaxAbsAndClip)
{
    EXPECT_EQ(Min(-1, 2), -1);
    EXPECT_EQ(Max(-1, 2), 2);
    EXPECT_EQ(AbsoluteValue(-5), 5);
    // The smallest s32 has no positive counterpart, so it comes back unchanged and still negative.
    EXPECT_EQ(AbsoluteValue(kMin), kMin);
    EXPECT_EQ(ClipValue(-3, 0, 10), 0);
    EXPECT_EQ(ClipValue(13, 0, 10), 10);
    EXPECT_EQ(ClipValue(7, 0, 10), 7);
}

TEST(ArithmeticHelpers, WrapValue)
{
    EXPECT_EQ(WrapValue(-1, 0, 12), 11);
    EXPECT_EQ(WrapValue(25, 0, 12), 1);
    EXPECT_EQ(WrapValue(-25, 0, 12), 11);
    // The high bound is outside the range: 1 to 18 has a width of 17, so 18 wraps to 1 and 0 wraps
    // to 17.
    EXPECT_EQ(WrapValue(18, 1, 18), 1);
    EXPECT_EQ(WrapValue(0, 1, 18), 17);
    EXPECT_EQ(WrapValue(5, 3, 3), 3); // zero width: the low bound
}

TEST(ArithmeticHelpers, Scaling)
{
    EXPECT_EQ(ScaleValue(10, 3, 4), 8);   // (30 + 2) / 4
    EXPECT_EQ(ScaleValue(-10, 3, 4), -7); // (-30 + 2) / 4 truncated
    EXPECT_EQ(ScaleValue(10, 3, -4), -7); // (30 - 2) / -4
    EXPECT_EQ(ScaleValue(1, 1, 0), 0);
    // Truncates instead of rounding to nearest: 30 / 4 gives 7, where ScaleValue gives 8.
    EXPECT_EQ(Scale32BitValue(10, 3, 4), 7);
    EXPECT_EQ(Scale32BitValue(-10, 3, 4), -7);
    EXPECT_EQ(Scale32BitValueRoundUp(10, 3, 4), 8);
    EXPECT_EQ(Scale32BitValueRoundUp(8, 3, 4), 6);
    u16 fraction = 0;
    // 7 / 2 is 3 with half left over, and half of the scale 100 is 50.
    EXPECT_EQ(ScaleWithFraction(7, 2, 100, &fraction), 3);
    EXPECT_EQ(fraction, 50);
}

TEST(ArithmeticHelpers, Alignment)
{
    EXPECT_EQ(AlignValueUpwards(116, 8), 120);
    EXPECT_EQ(AlignValueUpwards(120, 8), 120);
    // A negative value is not moved up to -4.
    EXPECT_EQ(AlignValueUpwards(-5, 4), -5);
    EXPECT_EQ(AlignValueDownwards(-5, 4), -8);
    EXPECT_EQ(AlignValueDownwards(7, 4), 4);
    EXPECT_EQ(AlignValueDownwards(-8, 4), -8);
    // A zero divisor hands the value back undivided.
    EXPECT_EQ(DivideAndRoundUp(7, 0), 7);
    EXPECT_EQ(DivideAndRoundUp(7, 2), 4);
    EXPECT_EQ(DivideAndRoundUp(8, 2), 4);
    EXPECT_EQ(DivideAndRoundUp(-7, 2), -3);
    // Ties go away from zero: -6 lies midway between -8 and -4.
    EXPECT_EQ(RoundValue(-6, 4), -8);
    EXPECT_EQ(RoundValue(6, 4), 8);
    EXPECT_EQ(RoundValue(5, 4), 4);
    EXPECT_EQ(RoundValue(-5, 4), -4);
    EXPECT_EQ(AlignValueWithRound(6, 4), 8);
}

TEST(ArithmeticHelpers, PowersOfTwo)
{
    // Answers the position of the highest set bit, so 1023 gives 9; 0 has none and gives -1.
    EXPECT_EQ(ToPowerOf2(0), -1);
    EXPECT_EQ(ToPowerOf2(1), 0);
    EXPECT_EQ(ToPowerOf2(1023), 9);
    EXPECT_EQ(ToPowerOf2(1024), 10);
    EXPECT_EQ(ToPowerOf2(-8), 0);
    EXPECT_EQ(LongToPower2(0), 0x80000000u);
    EXPECT_EQ(LongToPower2(1), 1u);
    EXPECT_EQ(LongToPower2(1000), 512u);
    EXPECT_EQ(LongToPower2(0x7FFFFFFF), 0x40000000u);
    // As an s32 this is negative, and like -8 above it ends at bit 0.
    EXPECT_EQ(LongToPower2(0x80000000), 1u);
}

TEST(ArithmeticHelpers, OverlapAndTolerance)
{
    // The end of a range is exclusive, so ranges that merely touch at 10 do not overlap.
    EXPECT_TRUE(IsOverlap(0, 10, 9, 20));
    EXPECT_FALSE(IsOverlap(0, 10, 10, 20));
    EXPECT_FALSE(IsOverlap(10, 20, 0, 10));
    EXPECT_TRUE(IsValueWithinTolerance(10, 13, 3));
    EXPECT_TRUE(IsValueWithinTolerance(13, 10, 3));
    EXPECT_FALSE(IsValueWithinTolerance(10, 14, 3));
}
} // namespace
