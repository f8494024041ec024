#include "platform/draw/CBandRegion.h"

#include <gtest/gtest.h>

#include <random>

using namespace NSPlatform;

namespace
{
CBandRegion R(int l, int t, int r, int b)
{
    return CBandRegion(SPixelRect{l, t, r, b});
}
} // namespace

TEST(CBandRegion, EmptyAndRectangle)
{
    CBandRegion empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(R(5, 5, 5, 10).IsEmpty());
    CBandRegion r = R(0, 0, 10, 10);
    EXPECT_TRUE(r.ContainsPoint(9, 9));
    EXPECT_FALSE(r.ContainsPoint(10, 10));
    EXPECT_FALSE(r.ContainsPoint(-1, 0));
    EXPECT_EQ(r.Bounds(), (SPixelRect{0, 0, 10, 10}));
}

TEST(CBandRegion, UnionOfHalvesIsTheWholeRectangle)
{
    CBandRegion a = R(0, 0, 5, 10);
    a.Union(R(5, 0, 10, 10));
    EXPECT_EQ(a, R(0, 0, 10, 10));
    CBandRegion b = R(0, 0, 10, 4);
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
        EXPECT_EQ(a.ContainsPoint(c.point.left, c.point.top), c.in) << c.name;
    }
}

TEST(CBandRegion, SubtractingEverythingLeavesEmpty)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Subtract(R(-5, -5, 20, 20));
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Bounds(), SPixelRect{});
}

TEST(CBandRegion, XorTwiceGivesTheAreaBack)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Union(R(20, 3, 30, 8));
    const CBandRegion original = a;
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
    EXPECT_TRUE(a.IntersectsRect(SPixelRect{9, 9, 20, 20}));
    EXPECT_FALSE(a.IntersectsRect(SPixelRect{0, 0, 0, 5})); // empty rectangle
}

TEST(CBandRegion, TouchingRectanglesDoNotOverlap)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Intersect(R(10, 0, 20, 10));
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CBandRegion, OffsetMovesTheArea)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Union(R(20, 0, 30, 5));
    a.Offset(3, -2);
    EXPECT_EQ(a.Bounds(), (SPixelRect{3, -2, 33, 8}));
    EXPECT_TRUE(a.ContainsPoint(23, -2));
    EXPECT_FALSE(a.ContainsPoint(23, 3));
}

TEST(CBandRegion, ForEachRectInVisitsClippedSpans)
{
    CBandRegion a = R(0, 0, 10, 10);
    a.Union(R(20, 0, 30, 10));
    int area = 0;
    a.ForEachRectIn(SPixelRect{5, 2, 25, 4},
                    [&](const SPixelRect& r) { area += r.Width() * r.Height(); });
    EXPECT_EQ(area, (5 + 5) * 2);
}

// Cutting to a rectangle takes a shorter road than the general combination;
// it must give the same representation: A ∩ R equals A − (A − R), and
// cutting a rectangle by an area equals cutting the area by the rectangle.
TEST(CBandRegion, IntersectingWithARectangleEqualsTheGeneralCombination)
{
    std::mt19937 random(7);
    const auto pick = [&](int low, int high)
    { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto rect = [&]
    {
        const int left = pick(-4, 30);
        const int top = pick(-4, 30);
        return SPixelRect{left, top, left + pick(0, 20), top + pick(0, 20)};
    };
    for (int round = 0; round < 500; ++round)
    {
        CBandRegion area;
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
        expected.Subtract(outside);

        CBandRegion clipped = area;
        clipped.Intersect(CBandRegion(cut));
        ASSERT_EQ(clipped, expected) << "round " << round;
        CBandRegion reversed(cut);
        reversed.Intersect(area);
        ASSERT_EQ(reversed, expected) << "round " << round;
    }
}
