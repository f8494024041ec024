/*
 * Checks the pure arithmetic of a scroll bar, with no window or events: from bounds, value, range
 * and view size to arrows, track, thumb and parts, and back from a thumb position to a value. Both
 * directions round to the nearest whole number, while the thumb's length is cut down. The cases go
 * to the edges: ranges as wide as 32 bits allow, bars with no room for a thumb, and positions
 * outside the track.
 */
#include "platform/controls/CScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace NSPlatform;

namespace
{
using G = CScrollBarGeometry;
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// A vertical bar 15 wide and 100 tall: arrows 0..15 and 85..100, track 15..85.
G Vertical(std::int32_t value, std::int32_t minimum, std::int32_t maximum, std::int32_t view)
{
    // SPixelRect is left, top, right, bottom, unlike SRect, which starts with the top.
    return G(SPixelRect{10, 0, 25, 100}, value, minimum, maximum, view);
}
} // namespace

TEST(ScrollBarGeometry, ShapeGivesTheAxisAndArrowsAreSquares)
{
    const G v = Vertical(0, 0, 10, 0);
    EXPECT_FALSE(v.IsHorizontal());
    // The side of an arrow is the thickness of the bar, here 15, whatever its length.
    EXPECT_EQ(v.UpArrow(), (SPixelRect{10, 0, 25, 15}));
    EXPECT_EQ(v.DownArrow(), (SPixelRect{10, 85, 25, 100}));
    EXPECT_EQ(v.Track(), (SPixelRect{10, 15, 25, 85}));

    const G h(SPixelRect{0, 50, 120, 65}, 0, 0, 10, 0);
    EXPECT_TRUE(h.IsHorizontal());
    EXPECT_EQ(h.UpArrow(), (SPixelRect{0, 50, 15, 65}));
    EXPECT_EQ(h.DownArrow(), (SPixelRect{105, 50, 120, 65}));
}

// The length is 70 * view / (range + view), cut to a whole number but never less than the
// thickness: a range of 1 with a view of 1000 gives 69.9, so 69. The start is 15 + (value -
// minimum) * (70 - length) / range, rounded: value 50 gives 32.5, so 33.
TEST(ScrollBarGeometry, ThumbIsProportionalToTheViewSize)
{
    struct SCase
    {
        const char* name;
        std::int32_t value, minimum, maximum, view;
        int start, length;
    } const cases[] = {
        {"half the content visible, at the top", 0, 0, 100, 100, 15, 35},
        {"half visible, at the bottom", 100, 0, 100, 100, 50, 35},
        {"half visible, in the middle", 50, 0, 100, 100, 33, 35},
        {"no view size: a square thumb", 0, 0, 100, 0, 15, 15},
        {"tiny view: the least thumb", 0, 0, 100000, 1, 15, 15},
        {"nearly all visible", 0, 0, 1, 1000, 15, 69},
        {"value below the minimum counts as the minimum", -5, 0, 100, 100, 15, 35},
        {"value above the maximum counts as the maximum", 500, 0, 100, 100, 50, 35},
        {"negative range start", -50, -100, 0, 100, 33, 35},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const G g = Vertical(c.value, c.minimum, c.maximum, c.view);
        ASSERT_TRUE(g.HasThumb());
        EXPECT_EQ(g.ThumbStart(), c.start);
        EXPECT_EQ(g.ThumbLength(), c.length);
        EXPECT_EQ(g.Thumb(), (SPixelRect{10, c.start, 25, c.start + c.length}));
    }
}

TEST(ScrollBarGeometry, NoThumbAndNoPartsWithoutRangeOrRoom)
{
    struct SCase
    {
        const char* name;
        SPixelRect bounds;
        std::int32_t minimum, maximum;
    } const cases[] = {
        {"empty range", SPixelRect{0, 0, 15, 100}, 0, 0},
        {"maximum below minimum", SPixelRect{0, 0, 15, 100}, 0, -20},
        {"track too short for the thumb", SPixelRect{0, 0, 15, 40}, 0, 10},
        {"arrows take the whole bar", SPixelRect{0, 0, 15, 20}, 0, 10},
        {"empty bounds", SPixelRect{0, 0, 0, 0}, 0, 10},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const G g(c.bounds, 0, c.minimum, c.maximum, 10);
        EXPECT_FALSE(g.HasThumb());
        EXPECT_TRUE(g.Thumb().IsEmpty());
        // Without a thumb the whole bar is dead, arrows included. For the empty bounds this loop
        // does not run at all.
        for (int y = c.bounds.top; y < c.bounds.bottom; ++y)
            EXPECT_EQ(g.PartAt(c.bounds.left + 1, y), kControlNoPart) << "y " << y;
    }
}

TEST(ScrollBarGeometry, PartAtAPoint)
{
    // Thumb 33..68 (value 50 of 0..100, view 100).
    const G g = Vertical(50, 0, 100, 100);
    // The cases stand on both sides of each border. A part includes its first pixel but not its
    // last bound: y 32 is still page up and 33 is the thumb, x 24 is inside and 25 is not.
    struct SCase
    {
        int x, y;
        ControlPart part;
    } const cases[] = {
        {12, 0, kControlUpButtonPart},    {12, 14, kControlUpButtonPart},
        {12, 15, kControlPageUpPart},     {12, 32, kControlPageUpPart},
        {12, 33, kControlIndicatorPart},  {24, 67, kControlIndicatorPart},
        {12, 68, kControlPageDownPart},   {12, 84, kControlPageDownPart},
        {12, 85, kControlDownButtonPart}, {12, 99, kControlDownButtonPart},
        {12, 100, kControlNoPart},        {9, 50, kControlNoPart},
        {25, 50, kControlNoPart},         {12, -1, kControlNoPart},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.PartAt(c.x, c.y), c.part) << "(" << c.x << ", " << c.y << ")";
}

TEST(ScrollBarGeometry, ValueFromAThumbPositionIsPinnedAndRounded)
{
    // Thumb length 35, slack 35: positions 15 ... 50 stand for 0 ... 100.
    const G g = Vertical(0, 0, 100, 100);
    struct SCase
    {
        int start;
        std::int32_t value;
    } const cases[] = {{15, 0}, {-40, 0}, {50, 100}, {400, 100}, {16, 3}, {32, 49}, {33, 51}};
    for (const auto& c : cases)
        EXPECT_EQ(g.ValueForThumbStart(c.start), c.value) << "start " << c.start;
}

TEST(ScrollBarGeometry, ThumbFillingTheTrackKeepsTheValue)
{
    // Track 15 long, square thumb 15 long.
    const G g(SPixelRect{0, 0, 15, 45}, 7, 0, 10, 0);
    ASSERT_TRUE(g.HasThumb());
    // The thumb has no slack to move in, so a position says nothing about the value and a division
    // by the slack would be by zero. The value given at construction, 7, comes back.
    EXPECT_EQ(g.ValueForThumbStart(40), 7);
}

// The range is 2^32 - 1, so the difference and its product with the slack of 55 need more than 32
// bits. Zero is a hair past the middle: 27.5 and a little rounds to 28, hence start 43.
TEST(ScrollBarGeometry, WholeThirtyTwoBitRange)
{
    struct SCase
    {
        const char* name;
        std::int32_t value;
        int start;
    } const cases[] = {
        {"least value", kMin32, 15},
        {"greatest value", kMax32, 70},
        {"zero is the middle", 0, 43},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const G g = Vertical(c.value, kMin32, kMax32, 0);
        ASSERT_TRUE(g.HasThumb());
        EXPECT_EQ(g.ThumbLength(), 15);
        EXPECT_EQ(g.ThumbStart(), c.start);
    }
    const G g = Vertical(0, kMin32, kMax32, 0);
    EXPECT_EQ(g.ValueForThumbStart(15), kMin32);
    EXPECT_EQ(g.ValueForThumbStart(70), kMax32);
    EXPECT_EQ(g.ValueForThumbStart(1000), kMax32);
}

TEST(ScrollBarGeometry, EveryThumbPixelRoundTripsThroughItsValue)
{
    const std::int32_t maxima[] = {1, 7, 35, 36, 1000, kMax32};
    for (const std::int32_t maximum : maxima)
    {
        const G g = Vertical(0, 0, maximum, 0);
        // With a thumb of 15 the starts run from 15 to 70, both included, which is a slack of 55.
        for (int start = 15; start <= 70; ++start)
        {
            const std::int32_t value = g.ValueForThumbStart(start);
            // With at least 55 steps, rounding to a value moves the thumb by half a pixel at most,
            // so the start comes back exactly. With fewer, the values lie several pixels apart and
            // the start may move by up to that distance: 55 / 7 = 7 pixels for a maximum of 7.
            if (maximum >= 55) // at least one value per pixel
                EXPECT_EQ(g.ThumbStartForValue(value), start) << maximum << " at " << start;
            else
                EXPECT_LE(std::abs(g.ThumbStartForValue(value) - start), 55 / maximum);
        }
    }
}
