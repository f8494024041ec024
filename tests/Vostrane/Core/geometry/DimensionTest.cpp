/*
 * Checks one axis of a scrollable, zoomable view: a data range, the visible part of it, and the
 * pixels that show it. The state type handles scrolling and zooming, and the axis type adds
 * conversion between values and pixels. Many cases use the whole 32-bit range, where a plain
 * 32-bit subtraction would overflow.
 */
#include "Vostrane/Core/geometry/CDimension.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{

using namespace NSVostrane;

constexpr s32 kMin = std::numeric_limits<s32>::min();
constexpr s32 kMax = std::numeric_limits<s32>::max();

// Builds a state from its data range and its visible range; the visible range may be larger than
// the data.
CDimensionState State(s32 start, s32 end, s32 visibleStart, s32 visibleEnd)
{
    CDimensionState state(start, end);
    state.SetVisibleRange(visibleStart, visibleEnd);
    return state;
}

struct SMove
{
    std::string name;
    CDimensionState before;
    std::function<void(CDimensionState&)> move;
    s32 visibleStart;
    s32 visibleEnd;
};

TEST(DimensionTest, ScrollingAndZoomingKeepTheVisiblePartAsDesigned)
{
    // Paging shifts by the visible length: 80 to 100 becomes 60 to 80. Magnifying out doubles that
    // length about its middle, so 40 to 60 becomes 30 to 70. Around position 95 it would be 75 to
    // 115, which is pushed back to 60 to 100. Magnifying in halves it: on the full range a quarter
    // of 4294967295, truncated to 1073741823, goes from each end.
    const std::vector<SMove> cases = {
        {"a step at the end stays", State(0, 100, 80, 100), [](auto& s) { s.StepDown(); }, 80, 100},
        {"page up", State(0, 100, 80, 100), [](auto& s) { s.PageUp(); }, 60, 80},
        {"page down in a window larger than the content", State(0, 50, 0, 100),
         [](auto& s) { s.PageDown(); }, 0, 100},
        {"page up stops at the start", State(0, 100, 10, 30), [](auto& s) { s.PageUp(); }, 0, 20},
        {"a set step", State(0, 100, 10, 30),
         [](auto& s)
         {
             s.SetStepSize(7);
             s.StepDown();
         },
         17, 37},
        {"magnify out", State(0, 100, 40, 60), [](auto& s) { s.MagnifyOut(); }, 30, 70},
        {"magnify out at a position, held at the end", State(0, 100, 40, 60),
         [](auto& s) { s.MagnifyOutAtPosition(95); }, 60, 100},
        {"magnify in", State(0, 100, 0, 100), [](auto& s) { s.MagnifyIn(); }, 25, 75},
        {"magnify in at a position", State(0, 100, 0, 100),
         [](auto& s) { s.MagnifyInAtPosition(50); }, 25, 75},
        {"magnify out max", State(0, 100, 40, 60), [](auto& s) { s.MagnifyOutMax(); }, 0, 100},
        {"keep range, unlimited", State(0, 100, 40, 60),
         [](auto& s) { s.SetVisibleEndKeepRange(200); }, 180, 200},
        // The whole 32-bit range: differences overflow 32 bits.
        {"full range, page down", State(kMin, kMax, 0, 1000000), [](auto& s) { s.PageDown(); },
         1000000, 2000000},
        {"full range, page down at the end", State(kMin, kMax, kMax - 10, kMax),
         [](auto& s) { s.PageDown(); }, kMax - 10, kMax},
        {"full range, page up at the start", State(kMin, kMax, kMin + 5, kMin + 15),
         [](auto& s) { s.PageUp(); }, kMin, kMin + 10},
        {"full range, magnify out to everything", State(kMin, kMax, kMin, kMax),
         [](auto& s) { s.MagnifyOut(); }, kMin, kMax},
        {"full range, magnify in", State(kMin, kMax, kMin, kMax), [](auto& s) { s.MagnifyIn(); },
         kMin + 1073741823, kMax - 1073741823},
    };
    for (const SMove& c : cases)
    {
        CDimensionState state = c.before;
        c.move(state);
        EXPECT_EQ(state.GetVisibleStart(), c.visibleStart) << c.name;
        EXPECT_EQ(state.GetVisibleEnd(), c.visibleEnd) << c.name;
    }
}

TEST(DimensionTest, RangesOfTheWholeAxisAreHeldTo32Bits)
{
    const CDimensionState all(kMin, kMax);
    EXPECT_EQ(all.GetRange(), kMax);
    EXPECT_EQ(all.GetVisibleRange(), kMax);
    // A tenth of the true range 4294967295, not of the range held to kMax, which would give
    // 214748364.
    EXPECT_EQ(all.GetEvaluatedStepSize(), 429496729);
    CDimension axis(kMin, kMax);
    axis.SetPixelRange(0, 1000);
    // 4294967295 / 1000 is rounded up to 4294968. The last value therefore falls on pixel 999, and
    // pixel 1000 would lie beyond kMax and is held there.
    EXPECT_EQ(axis.GetUnitsPerPixel(), 4294968);
    EXPECT_EQ(axis.ValueToPixel(kMax), 999);
    EXPECT_EQ(axis.PixelToValue(1000), kMax);
    EXPECT_EQ(axis.ScaleValueToPixel(kMax), 499);
}

TEST(DimensionTest, PixelConversionsRoundUnitsUpAndNeverDivideByZero)
{
    CDimension axis(0, 5000);
    axis.SetVisibleRange(1000, 2000);
    axis.SetPixelRange(10, 310);
    // 1000 units over 300 pixels round up from 3.33 to 4, so value 1400 is pixel 10 + 400 / 4 =
    // 110.
    EXPECT_EQ(axis.GetUnitsPerPixel(), 4);
    EXPECT_EQ(axis.ValueToPixel(1400), 110);
    EXPECT_EQ(axis.PixelToValue(110), 1400);
    // Scaling converts a length and ignores both origins: 41 / 4 truncates to 10, and 10 pixels
    // give back only 40.
    EXPECT_EQ(axis.ScaleValueToPixel(41), 10);
    EXPECT_EQ(axis.ScalePixelToValue(10), 40);
    // No pixels count as one; no visible range still gives one unit.
    axis.SetPixelRange(10, 10);
    EXPECT_EQ(axis.GetUnitsPerPixel(), 1000);
    axis.SetVisibleRange(1000, 1000);
    axis.SetPixelRange(0, 300);
    EXPECT_EQ(axis.GetUnitsPerPixel(), 1);
    EXPECT_EQ(axis.ValueToPixel(1005), 5);
    axis.SetVisibleRange(2000, 1000);
    // An inverted visible range also yields one unit, so conversions keep a usable divisor.
    EXPECT_EQ(axis.GetUnitsPerPixel(), 1);
}

TEST(DimensionTest, EqualityIgnoresTheStep)
{
    CDimensionState a = State(0, 100, 10, 20);
    CDimensionState b = a;
    b.SetStepSize(3);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetVisibleEnd(21);
    EXPECT_FALSE(a.IsEqual(b));
    CDimension c(0, 100), d(0, 100);
    d.SetStepSize(9);
    EXPECT_TRUE(c.IsEqual(d));
    // Unlike the step, the pixel range counts in the comparison of axes.
    d.SetPixelRange(0, 1);
    EXPECT_FALSE(c.IsEqual(d));
    d.SetDimState(State(0, 100, 5, 6));
    // Replacing the state leaves the pixel range as it was.
    EXPECT_EQ(d.GetPixelEnd(), 1);
}

TEST(DimensionTest, VisibilityOfTheData)
{
    struct SCase
    {
        s32 visibleStart, visibleEnd;
        bool all, any;
    };
    // Ranges that only touch, such as 100 to 200 against data ending at 100, show no data.
    const SCase cases[] = {
        {0, 100, true, true},    {-10, 110, true, true}, {50, 150, false, true},
        {-50, 50, false, true},  {20, 30, false, true},  {100, 200, false, false},
        {-100, 0, false, false},
    };
    for (const SCase& c : cases)
    {
        CDimension axis(0, 100);
        axis.SetVisibleRange(c.visibleStart, c.visibleEnd);
        EXPECT_EQ(axis.IsAllDataVisible(), c.all) << c.visibleStart;
        EXPECT_EQ(axis.IsAnyDataVisible(), c.any) << c.visibleStart;
    }
}

} // namespace
