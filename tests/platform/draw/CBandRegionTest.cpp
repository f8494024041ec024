/*
 * Exercises a pixel region type whose areas are combined in place by union, intersection,
 * subtraction and exclusive or. The first tests check small hand-worked shapes through point,
 * bounds and rectangle queries. The later ones reach the same area by two roads, a direct call and
 * a detour through other operations, and require the two regions to compare equal. Helpers in the
 * second unnamed namespace build these reference areas without calling Union, so a mistake in
 * Union cannot hide in its own expected value. The random tests use fixed seeds and name the
 * failing round.
 */
#include "platform/draw/CBandRegion.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

using namespace NSPlatform;

namespace
{
// Edges are half-open: left and top belong to the area, right and bottom do not.
CBandRegion R(int l, int t, int r, int b)
{
    return CBandRegion(SPixelRect{l, t, r, b});
}
} // namespace

TEST(CBandRegion, EmptyAndRectangle)
{
    CBandRegion empty;
    EXPECT_TRUE(empty.IsEmpty());
    // Zero width (left equals right) makes the region empty although it has a height.
    EXPECT_TRUE(R(5, 5, 5, 10).IsEmpty());
    CBandRegion r = R(0, 0, 10, 10);
    // Pixel (9, 9) is the last one inside; 10 is the exclusive edge on both axes.
    EXPECT_TRUE(r.ContainsPoint(9, 9));
    EXPECT_FALSE(r.ContainsPoint(10, 10));
    EXPECT_FALSE(r.ContainsPoint(-1, 0));
    EXPECT_EQ(r.Bounds(), (SPixelRect{0, 0, 10, 10}));
}

TEST(CBandRegion, UnionOfHalvesIsTheWholeRectangle)
{
    CBandRegion a = R(0, 0, 5, 10);
    // The halves share the edge x = 5. With exclusive right edges they neither overlap nor leave a
    // gap, so the result must equal one plain rectangle.
    a.Union(R(5, 0, 10, 10));
    EXPECT_EQ(a, R(0, 0, 10, 10));
    CBandRegion b = R(0, 0, 10, 4);
    // The same in the other direction: the rows 0 to 3 and 4 to 9 must join into a single block.
    b.Union(R(0, 4, 10, 10));
    EXPECT_EQ(b, R(0, 0, 10, 10));
}

TEST(CBandRegion, AlgebraTable)
{
    struct Case
    {
        const char* name;
        int op;           // 0 union, 1 intersect, 2 subtract, 3 xor
        SPixelRect point; // a pixel to test: left, top used
        bool in;
    };
    // a = (0,0)-(10,10), b = (5,5)-(15,15)
    const Case cases[] = {
        {"union corner of b", 0, {14, 14}, true}, {"union outside", 0, {12, 2}, false},
        {"intersect overlap", 1, {7, 7}, true},   {"intersect only a", 1, {2, 2}, false},
        {"subtract overlap", 2, {7, 7}, false},   {"subtract only a", 2, {2, 2}, true},
        {"subtract only b", 2, {12, 12}, false},  {"xor overlap", 3, {7, 7}, false},
        {"xor only a", 3, {2, 8}, true},          {"xor only b", 3, {12, 6}, true},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, because the operations change the region they are called on.
        CBandRegion a = R(0, 0, 10, 10);
        const CBandRegion b = R(5, 5, 15, 15);
        switch (c.op)
        {
        case 0:
            a.Union(b);
            break;
        case 1:
            a.Intersect(b);
            break;
        case 2:
            a.Subtract(b);
            break;
        default:
            a.Xor(b);
            break;
        }
        // Example: for "xor only b" the pixel (12, 6) lies right of a, which ends at x = 10, and
        // inside b, which spans 5 to 15 on both axes. Exactly one area holds it, so the exclusive
        // or does too.
        EXPECT_EQ(a.ContainsPoint(c.point.left, c.point.top), c.in) << c.name;
    }
}

TEST(CBandRegion, SubtractingEverythingLeavesEmpty)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Subtract(R(-5, -5, 20, 20));
    EXPECT_TRUE(a.IsEmpty());
    // The bounds must fall back to the default rectangle and not keep those of the area that was
    // removed.
    EXPECT_EQ(a.Bounds(), SPixelRect{});
}

TEST(CBandRegion, XorTwiceGivesTheAreaBack)
{
    CBandRegion a = R(0, 0, 10, 10);
    // Two separate parts of different heights, so that the exclusive or below has to work on rows
    // with one span and on rows with two.
    a.Union(R(20, 3, 30, 8));
    const CBandRegion original = a;
    // This rectangle cuts (5,5)-(10,10) out of the first part and (20,5)-(25,8) out of the second,
    // and adds the rest of itself. The second pass must undo both effects.
    a.Xor(R(5, 5, 25, 25));
    a.Xor(R(5, 5, 25, 25));
    EXPECT_EQ(a, original);
}

TEST(CBandRegion, RectangleTestIsSharesAPixel)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Subtract(R(3, 3, 7, 7));                                 // a ring
    EXPECT_FALSE(a.IntersectsRect(SPixelRect{10, 0, 20, 10})); // touches the edge only
    EXPECT_FALSE(a.IntersectsRect(SPixelRect{4, 4, 6, 6}));    // inside the hole
    // Only the pixel (9, 9) is shared, which is enough.
    EXPECT_TRUE(a.IntersectsRect(SPixelRect{9, 9, 20, 20}));
    EXPECT_FALSE(a.IntersectsRect(SPixelRect{0, 0, 0, 5})); // empty rectangle
}

TEST(CBandRegion, TouchingRectanglesDoNotOverlap)
{
    CBandRegion a = R(0, 0, 10, 10);
    // The second rectangle starts at x = 10, the exclusive right edge of the first, so they have
    // no pixel in common.
    a.Intersect(R(10, 0, 20, 10));
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CBandRegion, OffsetMovesTheArea)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Union(R(20, 0, 30, 5));
    a.Offset(3, -2);
    // The bounds before the move are (0,0)-(30,10); adding 3 across and -2 down gives
    // (3,-2)-(33,8).
    EXPECT_EQ(a.Bounds(), (SPixelRect{3, -2, 33, 8}));
    // This was (20, 0) before the move, the top left pixel of the second rectangle.
    EXPECT_TRUE(a.ContainsPoint(23, -2));
    // This was (20, 5), the row just below the second rectangle, whose bottom is 5.
    EXPECT_FALSE(a.ContainsPoint(23, 3));
}

TEST(CBandRegion, ForEachRectInVisitsClippedSpans)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Union(R(20, 0, 30, 10));
    int area = 0;
    a.ForEachRectIn(SPixelRect{5, 2, 25, 4},
                    [&](const SPixelRect& r) { area += r.Width() * r.Height(); });
    // The clip keeps x 5 to 10 of the first span and 20 to 25 of the second, over two rows: 20
    // pixels. Summing areas leaves open into how many rectangles the visit splits them.
    EXPECT_EQ(area, (5 + 5) * 2);
}

// Cutting to a rectangle takes a shorter road than the general combination;
// it must give the same representation: A ∩ R equals A − (A − R), and
// cutting a rectangle by an area equals cutting the area by the rectangle.
TEST(CBandRegion, IntersectingWithARectangleEqualsTheGeneralCombination)
{
    // The seed is fixed so that a failing round can be run again.
    std::mt19937 random(7);
    const auto pick = [&](int low, int high)
    { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto rect = [&]
    {
        const int left = pick(-4, 30);
        const int top = pick(-4, 30);
        // A width or height of 0 is possible, so empty rectangles take part as well.
        return SPixelRect{left, top, left + pick(0, 20), top + pick(0, 20)};
    };
    for (int round = 0; round < 500; ++round)
    {
        CBandRegion area;
        // Up to six steps, about a quarter of them subtractions, give areas with holes, several
        // bands or nothing at all.
        for (int n = pick(0, 6); n > 0; --n)
        {
            if (pick(0, 3) == 0)
                area.Subtract(CBandRegion(rect()));
            else
                area.Union(CBandRegion(rect()));
        }
        const SPixelRect cut = rect();
        CBandRegion expected = area;
        CBandRegion outside = area;
        outside.Subtract(CBandRegion(cut));
        // What lies outside the cut is taken away from the area, which leaves the intersection
        // without a call to Intersect.
        expected.Subtract(outside);

        CBandRegion clipped = area;
        clipped.Intersect(CBandRegion(cut));
        ASSERT_EQ(clipped, expected) << "round " << round;
        // The operands change places here: the rectangle is now the region being changed.
        CBandRegion reversed(cut);
        reversed.Intersect(area);
        ASSERT_EQ(reversed, expected) << "round " << round;
    }
}

namespace
{
// An area built only through the general combination: the rectangles are
// disjoint, so their exclusive or is their union.
CBandRegion DisjointArea(std::initializer_list<SPixelRect> rects)
{
    // Overlapping rectangles would cancel out where they meet, so callers must pass disjoint ones.
    CBandRegion area;
    for (const SPixelRect& r : rects)
        area.Xor(CBandRegion(r));
    return area;
}

// A ∪ B through the general combination alone: A xor B and A ∩ B are
// disjoint and together cover A ∪ B.
CBandRegion PlainUnion(const CBandRegion& a, const CBandRegion& b)
{
    // Example on one row: for a = [0,10) and b = [5,15) the exclusive or gives [0,5) and [10,15),
    // the intersection gives [5,10), and joining them gives [0,15).
    CBandRegion either = a;
    either.Xor(b);
    CBandRegion both = a;
    both.Intersect(b);
    either.Xor(both);
    return either;
}

// The slow, plain answer against which ContainsRect is checked. For an empty or inverted rectangle
// the loops do not run and the result is true, the same rule the table below expects of
// ContainsRect.
bool EveryPixelIn(const CBandRegion& area, const SPixelRect& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (!area.ContainsPoint(x, y))
                return false;
    return true;
}
} // namespace

// A union with one rectangle takes a shorter road (nothing is done for a
// rectangle already inside, only the bands it reaches are combined); the
// result must be the representation the general combination gives.
TEST(CBandRegion, UnionWithARectangleEqualsThePlainUnion)
{
    // Bands: [0,10) {0,20, 30,40}, [10,20) {0,10, 30,40}, [30,40) {0,10}.
    const CBandRegion shape =
        DisjointArea({{0, 0, 20, 10}, {0, 10, 10, 20}, {30, 0, 40, 20}, {0, 30, 10, 40}});
    // With emptyArea set, the case starts from an empty region instead of the shape. The inside
    // flag is the expected answer of ContainsRect, and it also means that the union must change
    // nothing.
    struct Case
    {
        const char* name;
        bool emptyArea;
        SPixelRect rect;
        bool inside;
    };
    // Two cases worked out: (2,15)-(8,35) has its columns covered above and below, but the rows 20
    // to 29 are empty, so it is not inside. (10,10)-(30,20) closes the gap between the spans
    // [0,10) and [30,40), so its rows end up as one span [0,40). The rectangle (60,60)-(50,70) is
    // inverted and counts as empty.
    const Case cases[] = {
        {"inside one band", false, {2, 2, 8, 8}, true},
        {"inside across two bands", false, {2, 5, 8, 15}, true},
        {"inside, whole span", false, {30, 0, 40, 20}, true},
        {"reaches out of its span", false, {2, 5, 12, 15}, false},
        {"crosses a gap between bands", false, {2, 15, 8, 35}, false},
        {"overlaps everything", false, {5, 5, 35, 35}, false},
        {"covers everything", false, {-5, -5, 50, 50}, false},
        {"fills the gap between spans", false, {10, 10, 30, 20}, false},
        {"outside, apart below", false, {50, 50, 60, 60}, false},
        {"outside, apart above", false, {0, -20, 10, -10}, false},
        {"outside, in the gap rows", false, {50, 22, 60, 28}, false},
        {"outside, touching below and joining", false, {0, 40, 10, 50}, false},
        {"outside, touching above", false, {0, -10, 20, 0}, false},
        {"outside, touching on the right", false, {40, 0, 50, 20}, false},
        {"outside, fills the gap rows", false, {0, 20, 10, 30}, false},
        {"empty rectangle", false, {5, 5, 5, 15}, true},
        {"empty rectangle outside", false, {60, 60, 50, 70}, true},
        {"empty area", true, {3, 4, 9, 7}, false},
        {"empty area, empty rectangle", true, {3, 4, 3, 7}, true},
    };
    for (const Case& c : cases)
    {
        const CBandRegion area = c.emptyArea ? CBandRegion() : shape;
        const CBandRegion expected = PlainUnion(area, CBandRegion(c.rect));
        EXPECT_EQ(area.ContainsRect(c.rect), c.inside) << c.name;
        if (c.inside)
        {
            // This checks the reference itself: adding something already covered must give back
            // the same area.
            EXPECT_EQ(expected, area) << c.name;
        }

        CBandRegion byRect = area;
        // UnionRect and Union with a region of one rectangle must agree with the reference, and so
        // with each other.
        byRect.UnionRect(c.rect);
        EXPECT_EQ(byRect, expected) << c.name;
        CBandRegion byRegion = area;
        byRegion.Union(CBandRegion(c.rect));
        EXPECT_EQ(byRegion, expected) << c.name;
    }
}

TEST(CBandRegion, RandomUnionsEqualThePlainUnion)
{
    std::mt19937 random(11);
    const auto pick = [&](int low, int high)
    { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto rect = [&]
    {
        const int left = pick(-4, 30);
        const int top = pick(-4, 30);
        return SPixelRect{left, top, left + pick(0, 12), top + pick(0, 12)};
    };
    // Rectangles are added through PlainUnion, so the inputs do not depend on the Union being
    // tested.
    const auto area = [&]
    {
        CBandRegion a;
        for (int n = pick(0, 6); n > 0; --n)
        {
            CBandRegion added(rect());
            if (pick(0, 3) == 0)
                a.Subtract(added);
            else
                a = PlainUnion(a, added);
        }
        return a;
    };
    for (int round = 0; round < 500; ++round)
    {
        const CBandRegion a = area();
        const SPixelRect r = rect();
        ASSERT_EQ(a.ContainsRect(r), EveryPixelIn(a, r)) << "round " << round;

        const CBandRegion expected = PlainUnion(a, CBandRegion(r));
        CBandRegion byRect = a;
        byRect.UnionRect(r);
        ASSERT_EQ(byRect, expected) << "round " << round;

        // A second random area, possibly of many bands or empty, checks the union beyond a single
        // rectangle.
        const CBandRegion b = area();
        CBandRegion byRegion = a;
        byRegion.Union(b);
        ASSERT_EQ(byRegion, PlainUnion(a, b)) << "round " << round;
    }
}

// A rectangle less a rectangle (a frame) is built directly; the result must
// be the representation the general combination gives: A − B is
// A xor (A ∩ B).
TEST(CBandRegion, RectangleLessARectangleEqualsThePlainDifference)
{
    const SPixelRect area{10, 10, 30, 20};
    struct Case
    {
        const char* name;
        SPixelRect cut;
    };
    // The cases differ in what is left over: the frame keeps four sides, the cut across the whole
    // width keeps the rows 10 to 12 and 18 to 20, and a corner cut leaves an L shape. A cut that
    // only touches, or is empty, must leave the rectangle as it was.
    const Case cases[] = {
        {"inside, a frame", {12, 12, 28, 18}},
        {"touching the top edge", {12, 10, 28, 18}},
        {"touching the bottom edge", {12, 12, 28, 20}},
        {"across the whole width", {0, 12, 40, 18}},
        {"across the whole height", {15, 0, 20, 40}},
        {"the left part", {0, 0, 15, 40}},
        {"the right part", {25, 0, 40, 40}},
        {"the top part", {0, 0, 40, 15}},
        {"a corner", {25, 15, 40, 40}},
        {"all of it", {10, 10, 30, 20}},
        {"more than all of it", {0, 0, 40, 40}},
        {"outside, apart", {50, 50, 60, 60}},
        {"outside, touching", {30, 10, 40, 20}},
        {"empty cut", {15, 15, 15, 18}},
    };
    for (const Case& c : cases)
    {
        CBandRegion expected(area);
        CBandRegion common(area);
        common.Intersect(CBandRegion(c.cut));
        // The common part lies wholly within the area, so the exclusive or can only remove pixels
        // here.
        expected.Xor(common);

        CBandRegion difference(area);
        difference.Subtract(CBandRegion(c.cut));
        EXPECT_EQ(difference, expected) << c.name;
    }
    // The left side has no rectangle at all here, and subtracting from it must still give an empty
    // region.
    CBandRegion empty;
    empty.Subtract(CBandRegion(area));
    EXPECT_TRUE(empty.IsEmpty());
}
