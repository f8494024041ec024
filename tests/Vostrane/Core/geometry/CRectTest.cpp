/*
 * Checks rectangle arithmetic on 16-bit edges, largely through tables of start edges, an operation
 * and the expected edges. Two helpers convert between a rectangle and an array of four ints, so
 * that a table row can be written in plain numbers and compared in one step. The cases fix the
 * half-open convention (left and top belong to the rectangle, right and bottom do not), the
 * handling of empty and inverted rectangles, and the wrap-around of results that do not fit in 16
 * bits. The last tests fix the byte layouts used for storage.
 */
#include "Vostrane/Core/geometry/CRect.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

using NSVostrane::CRect;
using Edges = std::array<int, 4>; // left, top, right, bottom

// Gathers the edges into one array, so that a single comparison covers all four and a failure
// prints them together.
Edges EdgesOf(const CRect& r)
{
    return {r.fLeft, r.fTop, r.fRight, r.fBottom};
}

// Narrows each int to 16 bits. Table values must lie within -32768 to 32767, otherwise the cast
// would change them silently and the case would test another rectangle.
CRect Make(const Edges& e)
{
    return CRect(static_cast<std::int16_t>(e[0]), static_cast<std::int16_t>(e[1]),
                 static_cast<std::int16_t>(e[2]), static_cast<std::int16_t>(e[3]));
}

TEST(CRect, ConstructorsKeepEdgeOrder)
{
    EXPECT_EQ(EdgesOf(CRect()), (Edges{0, 0, 0, 0}));
    EXPECT_EQ(EdgesOf(CRect(1, 2, 3, 4)), (Edges{1, 2, 3, 4}));
    // The platform record lists top, left, bottom, right.
    EXPECT_EQ(EdgesOf(CRect(NSPlatform::SRect{.top = 1, .left = 2, .bottom = 3, .right = 4})),
              (Edges{2, 1, 4, 3}));
    EXPECT_EQ(
        EdgesOf(CRect(NSPlatform::SPoint{.v = 10, .h = 20}, NSPlatform::SPoint{.v = 30, .h = 40})),
        (Edges{20, 10, 40, 30}));
}

TEST(CRect, PlatformFormsRoundTrip)
{
    // Four different values, one of them negative, so that swapping two edges in any conversion
    // changes the result.
    const CRect r(-5, 7, 300, 200);
    EXPECT_EQ(r.MacGetRect(),
              (NSPlatform::SRect{.top = 7, .left = -5, .bottom = 200, .right = 300}));
    EXPECT_EQ(r.MacGetUpperLeft(), (NSPlatform::SPoint{.v = 7, .h = -5}));
    EXPECT_EQ(r.MacGetLowerRight(), (NSPlatform::SPoint{.v = 200, .h = 300}));
    EXPECT_TRUE(CRect(r.MacGetRect()).IsEqual(r));
    EXPECT_TRUE(CRect(r.MacGetUpperLeft(), r.MacGetLowerRight()).IsEqual(r));
}

TEST(CRect, SizeQueries)
{
    // Width and height are the values as read back in 16 bits, while empty and vertical are judged
    // on the true distance between the edges.
    struct Case
    {
        const char* name;
        Edges rect;
        int width, height;
        bool empty, vertical;
    };
    const std::vector<Case> cases = {
        {"wide", {10, 20, 40, 30}, 30, 10, false, false},
        {"tall", {0, 0, 5, 10}, 5, 10, false, true},
        {"square", {0, 0, 7, 7}, 7, 7, false, false},
        {"one pixel", {3, 3, 4, 4}, 1, 1, false, false},
        {"all zero", {0, 0, 0, 0}, 0, 0, true, false},
        {"zero width", {5, 5, 5, 10}, 0, 5, true, true},
        {"zero height", {5, 5, 10, 5}, 5, 0, true, false},
        {"inverted", {10, 10, 5, 20}, -5, 10, true, true},
        // Spans beyond 16 bits: the width reads back cut to 16 bits, but the
        // rectangle is what its edges say, not empty and not inverted.
        {"whole window", {-32000, -32000, 32000, 32000}, -1536, -1536, false, false},
        {"whole window, taller", {-100, -32000, 100, 32000}, 200, -1536, false, true},
        {"inverted beyond 16 bits", {32000, 0, -32000, 10}, 1536, 10, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRect r = Make(c.rect);
        // For the whole window the true width is 32000 - (-32000) = 64000, which reads back as
        // 64000 - 65536 = -1536. The inverted case gives -64000 + 65536 = 1536.
        EXPECT_EQ(r.GetWidth(), c.width);
        EXPECT_EQ(r.GetHeight(), c.height);
        // A zero or negative span on either axis is enough to make the rectangle empty. This
        // cannot be derived from GetWidth(), whose -1536 for the whole window would wrongly count
        // as inverted.
        EXPECT_EQ(r.IsEmpty(), c.empty);
        // Vertical means strictly taller than wide, so a square is not vertical. The taller window
        // compares 200 with the true height 64000; comparing with the cut height -1536 would give
        // the opposite answer.
        EXPECT_EQ(r.IsVertical(), c.vertical);
    }
}

TEST(CRect, IsEqualComparesAllFourEdges)
{
    // Each unequal rectangle below differs in exactly one edge, so leaving that edge out of the
    // comparison fails its own line.
    const CRect r(1, 2, 3, 4);
    EXPECT_TRUE(r.IsEqual(CRect(1, 2, 3, 4)));
    EXPECT_FALSE(r.IsEqual(CRect(0, 2, 3, 4)));
    EXPECT_FALSE(r.IsEqual(CRect(1, 0, 3, 4)));
    EXPECT_FALSE(r.IsEqual(CRect(1, 2, 0, 4)));
    EXPECT_FALSE(r.IsEqual(CRect(1, 2, 3, 0)));
}

TEST(CRect, IsPointInIncludesLeftAndTopOnly)
{
    const CRect r(10, 20, 30, 40);
    struct Case
    {
        int x, y;
        bool in;
    };
    // With edges 10, 20, 30, 40 the last point inside is (29, 39). The points at x = 30 or y = 40
    // are already outside, so adjoining rectangles never both claim a point.
    const std::vector<Case> cases = {
        {10, 20, true},  {29, 39, true}, {20, 30, true},  {30, 30, false},
        {20, 40, false}, {9, 30, false}, {20, 19, false}, {30, 40, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(r.IsPointIn(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)),
                  c.in);
    }
    // The all-zero rectangle does not contain even its own corner, because x = 0 is not below the
    // right edge 0.
    EXPECT_FALSE(CRect().IsPointIn(0, 0));
}

TEST(CRect, IntersectionAndContainmentTests)
{
    const CRect base(10, 10, 20, 20);
    struct Case
    {
        const char* name;
        Edges other;
        // The second flag says whether the base rectangle lies inside the other one, not the
        // reverse. That is why the smaller rectangle within the base expects false.
        bool intersects, inside;
    };
    const std::vector<Case> cases = {
        {"same", {10, 10, 20, 20}, true, true},
        {"inside a larger one", {0, 0, 30, 30}, true, true},
        {"containing a smaller one", {12, 12, 15, 15}, true, false},
        {"overlapping corner", {15, 15, 25, 25}, true, false},
        {"sharing the right edge", {20, 10, 30, 20}, false, false},
        {"sharing the bottom edge", {10, 20, 20, 30}, false, false},
        {"sharing the left edge", {0, 10, 10, 20}, false, false},
        {"sharing the top edge", {10, 0, 20, 10}, false, false},
        {"disjoint", {100, 100, 110, 110}, false, false},
        {"one pixel overlap", {19, 19, 21, 21}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRect other = Make(c.other);
        EXPECT_EQ(base.DoesIntersect(other), c.intersects);
        // Intersection must give the same answer from either side. Containment has a direction and
        // is checked one way only.
        EXPECT_EQ(other.DoesIntersect(base), c.intersects);
        EXPECT_EQ(base.IsCompletelyInside(other), c.inside);
    }
}

TEST(CRect, Intersect)
{
    struct Case
    {
        const char* name;
        Edges a, b, result;
        bool nonEmpty;
    };
    // The result takes the larger left and top and the smaller right and bottom: "overlap" gives
    // max(0, 5) = 5, max(0, 2) = 2, min(10, 20) = 10 and min(10, 8) = 8. If either axis comes out
    // inverted, all four edges are zeroed. So "zero width apart vertically" becomes zero because
    // its top 20 lies beyond its bottom 10, although its horizontal span is merely empty.
    const std::vector<Case> cases = {
        {"overlap", {0, 0, 10, 10}, {5, 2, 20, 8}, {5, 2, 10, 8}, true},
        {"contained", {0, 0, 100, 100}, {10, 20, 30, 40}, {10, 20, 30, 40}, true},
        {"same", {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, true},
        {"one pixel", {0, 0, 10, 10}, {9, 9, 20, 20}, {9, 9, 10, 10}, true},
        // Touching edges leave a zero-width or zero-height rectangle in place.
        {"sharing a vertical edge", {0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, false},
        {"sharing a horizontal edge", {0, 0, 10, 10}, {0, 10, 10, 20}, {0, 10, 10, 10}, false},
        {"touching corners", {0, 0, 10, 10}, {10, 10, 20, 20}, {10, 10, 10, 10}, false},
        // Wholly apart on either axis: everything becomes zero.
        {"disjoint", {0, 0, 10, 10}, {30, 40, 50, 60}, {0, 0, 0, 0}, false},
        {"apart horizontally only", {0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 0, 0}, false},
        {"apart vertically only", {0, 0, 10, 10}, {0, 20, 10, 30}, {0, 0, 0, 0}, false},
        {"zero width apart vertically", {5, 0, 5, 10}, {0, 20, 10, 30}, {0, 0, 0, 0}, false},
        {"empty with all-zero", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"empty inside", {0, 0, 10, 10}, {5, 5, 5, 5}, {5, 5, 5, 5}, false},
        {"whole window with a window",
         {-32000, -32000, 32000, 32000},
         {0, 0, 640, 480},
         {0, 0, 640, 480},
         true},
        {"whole window with itself",
         {-32000, -32000, 32000, 32000},
         {-32000, -32000, 32000, 32000},
         {-32000, -32000, 32000, 32000},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect r = Make(c.a);
        // Intersect() overwrites the rectangle it is called on, so a fresh copy is made for each
        // row. Its return value must agree with what IsEmpty() then says about the stored result.
        EXPECT_EQ(r.Intersect(Make(c.b)), c.nonEmpty);
        EXPECT_EQ(EdgesOf(r), c.result);
        EXPECT_EQ(r.IsEmpty(), !c.nonEmpty);
    }
}

TEST(CRect, Changes)
{
    const CRect other(100, 200, 110, 210); // 10 x 10
    struct Case
    {
        const char* name;
        Edges start;
        // A callable lets methods with different arguments share one table. The alignment rows
        // capture the local rectangle above by reference, which is valid because it outlives the
        // table.
        std::function<void(CRect&)> change;
        Edges result;
    };
    // Setting a size keeps left and top: a left edge of 5 with width 20 ends at 25. The moves
    // without an argument shift by the rectangle's own size, so 2 to 12 becomes 12 to 22. Aligning
    // keeps the size: right 110 less width 4 gives left 106. "Shrink past empty" ends inverted at
    // 13 and 11, with no clamping. Add() takes the outermost edges even when one rectangle is
    // empty. LimitSize() first raises 2 to the minimum 10, then cuts it to the maximum 5.
    const std::vector<Case> cases = {
        {"Zero", {1, 2, 3, 4}, [](CRect& r) { r.Zero(); }, {0, 0, 0, 0}},
        {"SetWidth", {5, 6, 7, 8}, [](CRect& r) { r.SetWidth(20); }, {5, 6, 25, 8}},
        {"SetHeight", {5, 6, 7, 8}, [](CRect& r) { r.SetHeight(20); }, {5, 6, 7, 26}},
        {"SetSize", {5, 6, 7, 8}, [](CRect& r) { r.SetSize(3, 4); }, {5, 6, 8, 10}},
        {"Offset", {0, 0, 10, 5}, [](CRect& r) { r.Offset(-3, 7); }, {-3, 7, 7, 12}},
        {"Position", {3, 4, 13, 9}, [](CRect& r) { r.Position(-1, 50); }, {-1, 50, 9, 55}},
        {"MoveRight(n)", {0, 0, 10, 5}, [](CRect& r) { r.MoveRight(4); }, {4, 0, 14, 5}},
        {"MoveLeft(n)", {0, 0, 10, 5}, [](CRect& r) { r.MoveLeft(4); }, {-4, 0, 6, 5}},
        {"MoveDown(n)", {0, 0, 10, 5}, [](CRect& r) { r.MoveDown(4); }, {0, 4, 10, 9}},
        {"MoveUp(n)", {0, 0, 10, 5}, [](CRect& r) { r.MoveUp(4); }, {0, -4, 10, 1}},
        {"MoveRight()", {2, 3, 12, 8}, [](CRect& r) { r.MoveRight(); }, {12, 3, 22, 8}},
        {"MoveLeft()", {2, 3, 12, 8}, [](CRect& r) { r.MoveLeft(); }, {-8, 3, 2, 8}},
        {"MoveDown()", {2, 3, 12, 8}, [](CRect& r) { r.MoveDown(); }, {2, 8, 12, 13}},
        {"MoveUp()", {2, 3, 12, 8}, [](CRect& r) { r.MoveUp(); }, {2, -2, 12, 3}},
        {"Grow", {10, 10, 20, 20}, [](CRect& r) { r.Grow(3); }, {7, 7, 23, 23}},
        {"Shrink", {10, 10, 20, 20}, [](CRect& r) { r.Shrink(3); }, {13, 13, 17, 17}},
        {"Shrink past empty", {10, 10, 14, 14}, [](CRect& r) { r.Shrink(3); }, {13, 13, 11, 11}},
        {"GrowHorizontal",
         {10, 10, 20, 20},
         [](CRect& r) { r.GrowHorizontal(2); },
         {8, 10, 22, 20}},
        {"ShrinkHorizontal",
         {10, 10, 20, 20},
         [](CRect& r) { r.ShrinkHorizontal(2); },
         {12, 10, 18, 20}},
        {"GrowVertical", {10, 10, 20, 20}, [](CRect& r) { r.GrowVertical(2); }, {10, 8, 20, 22}},
        {"ShrinkVertical",
         {10, 10, 20, 20},
         [](CRect& r) { r.ShrinkVertical(2); },
         {10, 12, 20, 18}},
        {"AlignLeft", {0, 0, 4, 3}, [&](CRect& r) { r.AlignLeft(other); }, {100, 0, 104, 3}},
        {"AlignTop", {0, 0, 4, 3}, [&](CRect& r) { r.AlignTop(other); }, {0, 200, 4, 203}},
        {"AlignRight", {0, 0, 4, 3}, [&](CRect& r) { r.AlignRight(other); }, {106, 0, 110, 3}},
        {"AlignBottom", {0, 0, 4, 3}, [&](CRect& r) { r.AlignBottom(other); }, {0, 207, 4, 210}},
        {"Add", {0, 0, 10, 10}, [](CRect& r) { r.Add(CRect(5, -5, 20, 8)); }, {0, -5, 20, 10}},
        {"Add the all-zero rectangle takes in the origin",
         {10, 20, 30, 40},
         [](CRect& r) { r.Add(CRect()); },
         {0, 0, 30, 40}},
        {"Add to an empty rectangle",
         {50, 50, 50, 50},
         [](CRect& r) { r.Add(CRect(10, 10, 20, 20)); },
         {10, 10, 50, 50}},
        {"Untangle", {10, 20, 5, 8}, [](CRect& r) { r.Untangle(); }, {5, 8, 10, 20}},
        {"Untangle in order", {1, 2, 3, 4}, [](CRect& r) { r.Untangle(); }, {1, 2, 3, 4}},
        {"LimitMinSize grows",
         {5, 5, 7, 7},
         [](CRect& r) { r.LimitMinSize(10, 4); },
         {5, 5, 15, 9}},
        {"LimitMinSize keeps",
         {5, 5, 20, 20},
         [](CRect& r) { r.LimitMinSize(10, 10); },
         {5, 5, 20, 20}},
        {"LimitMaxSize cuts",
         {5, 5, 20, 8},
         [](CRect& r) { r.LimitMaxSize(10, 10); },
         {5, 5, 15, 8}},
        {"LimitSize: the maximum wins",
         {0, 0, 2, 2},
         [](CRect& r) { r.LimitSize(10, 10, 5, 5); },
         {0, 0, 5, 5}},
        {"LimitSize within range",
         {0, 0, 7, 7},
         [](CRect& r) { r.LimitSize(5, 5, 10, 10); },
         {0, 0, 7, 7}},
        {"LimitMaxSize on the whole window",
         {-32000, -32000, 32000, 32000},
         [](CRect& r) { r.LimitMaxSize(100, 50); },
         {-32000, -32000, -31900, -31950}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect r = Make(c.start);
        c.change(r);
        // All four edges are compared, so an operation on one axis must also leave the other axis
        // alone.
        EXPECT_EQ(EdgesOf(r), c.result);
    }
}

TEST(CRect, Centring)
{
    struct Case
    {
        const char* name;
        Edges start, target;
        // A pointer to member picks the centring method for each row; all three take the target
        // rectangle and keep the size.
        void (CRect::*centre)(const CRect&);
        Edges result;
    };
    // The new left edge is the target's left plus half the difference in width, and the vertical
    // axis works alike. "Both axes" gives 10 + (10 - 4) / 2 = 13 and 20 + (10 - 2) / 2 = 24. An
    // odd difference loses its half: 100 + (10 - 5) / 2 = 102.
    const std::vector<Case> cases = {
        {"both axes", {0, 0, 4, 2}, {10, 20, 20, 30}, &CRect::Center, {13, 24, 17, 26}},
        {"vertically, odd difference truncated",
         {7, 0, 9, 5},
         {0, 100, 50, 110},
         &CRect::CenterVertically,
         {7, 102, 9, 107}},
        {"horizontally, odd difference truncated",
         {0, 7, 5, 9},
         {100, 0, 110, 50},
         &CRect::CenterHorizontally,
         {102, 7, 107, 9}},
        // A negative half-difference rounds toward zero: -3 / 2 = -1.
        {"horizontally, larger than the target",
         {0, 0, 5, 5},
         {10, 0, 12, 10},
         &CRect::CenterHorizontally,
         {9, 0, 14, 5}},
        {"vertically, larger than the target",
         {0, 0, 5, 5},
         {0, 10, 10, 12},
         &CRect::CenterVertically,
         {0, 9, 5, 14}},
        {"horizontally keeps the vertical position",
         {0, 33, 2, 34},
         {0, 0, 10, 10},
         &CRect::CenterHorizontally,
         {4, 33, 6, 34}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect r = Make(c.start);
        (r.*c.centre)(Make(c.target));
        EXPECT_EQ(EdgesOf(r), c.result);
    }
}

TEST(CRect, MovingInside)
{
    const CRect bounds(100, 100, 200, 200);
    struct Case
    {
        const char* name;
        void (CRect::*move)(const CRect&);
        Edges start, result;
    };
    // "Just inside" leaves an overlap of one pixel: coming from the left, the right edge lands on
    // 100 + 1 = 101, and coming from the right, the left edge lands on 200 - 1 = 199. A rectangle
    // ending exactly at 100 only touches the bounds and still moves by one. "Completely inside"
    // moves no further than needed, so a width of 20 from the right ends at 180 to 200. With a
    // width of 150 the left edge becomes 200 - 150 = 50 and sticks out.
    const std::vector<Case> cases = {
        {"just inside from above left", &CRect::MoveJustInside, {0, 0, 10, 10}, {91, 91, 101, 101}},
        {"just inside from below right",
         &CRect::MoveJustInside,
         {300, 300, 310, 310},
         {199, 199, 209, 209}},
        {"just inside, touching the left edge",
         &CRect::MoveJustInside,
         {90, 150, 100, 160},
         {91, 150, 101, 160}},
        {"just inside, outside on one axis only",
         &CRect::MoveJustInside,
         {150, 250, 160, 260},
         {150, 199, 160, 209}},
        {"just inside, already overlapping",
         &CRect::MoveJustInside,
         {95, 95, 105, 105},
         {95, 95, 105, 105}},
        {"completely inside from above left",
         &CRect::MoveCompletelyInside,
         {0, 0, 10, 10},
         {100, 100, 110, 110}},
        {"completely inside from below right",
         &CRect::MoveCompletelyInside,
         {195, 250, 215, 260},
         {180, 190, 200, 200}},
        {"completely inside, already inside",
         &CRect::MoveCompletelyInside,
         {120, 130, 140, 150},
         {120, 130, 140, 150}},
        // Larger than the target: the right and bottom edges win.
        {"completely inside, wider and taller",
         &CRect::MoveCompletelyInside,
         {0, 0, 150, 130},
         {50, 70, 200, 200}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect r = Make(c.start);
        (r.*c.move)(bounds);
        EXPECT_EQ(EdgesOf(r), c.result);
    }
}

TEST(CRect, StoredResultsWrapAroundInSixteenBits)
{
    struct Case
    {
        const char* name;
        Edges start;
        std::function<void(CRect&)> change;
        Edges result;
    };
    // A stored edge beyond the range wraps by 65536: 32760 + 10 = 32770 becomes -32766, and -32768
    // - 1 becomes 32767. "Top" and "bottom" in the first two names mean the ends of the number
    // range, not edges. In the last row the width 64000 is first cut to -1536, so the move goes
    // left: -32000 - 1536 = -33536 wraps to 32000, while the right edge becomes 32000 - 1536 =
    // 30464.
    const std::vector<Case> cases = {
        {"Offset past the top",
         {32760, 0, 32767, 1},
         [](CRect& r) { r.Offset(10, 0); },
         {-32766, 0, -32759, 1}},
        {"Offset past the bottom",
         {0, -32768, 1, -32760},
         [](CRect& r) { r.Offset(0, -1); },
         {0, 32767, 1, -32761}},
        {"SetWidth",
         {32000, 0, 32001, 1},
         [](CRect& r) { r.SetWidth(1000); },
         {32000, 0, -32536, 1}},
        {"Grow", {-32768, 0, 32767, 1}, [](CRect& r) { r.Grow(1); }, {32767, -1, -32768, 2}},
        {"MoveRight() by a width cut to 16 bits",
         {-32000, 0, 32000, 1},
         [](CRect& r) { r.MoveRight(); },
         {32000, 0, 30464, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect r = Make(c.start);
        c.change(r);
        EXPECT_EQ(EdgesOf(r), c.result);
    }
}

TEST(CRect, PackWritesBigEndianLeftTopRightBottom)
{
    // 0x0102 shows the byte order, and the negative edges show two's complement: -2 is FF FE and
    // -32768 is 80 00.
    const CRect r(0x0102, -2, 0x7FFF, -32768);
    std::array<std::uint8_t, 8> bytes{};
    r.Pack(bytes);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{0x01, 0x02, 0xFF, 0xFE, 0x7F, 0xFF, 0x80, 0x00}));

    // Unpack() must read the same layout that Pack() writes, so the edges survive the round trip.
    CRect back;
    back.Unpack(bytes);
    EXPECT_EQ(EdgesOf(back), EdgesOf(r));
}

TEST(CRect, UnpackTLBRRectNativeReadsLittleEndianTopLeftBottomRight)
{
    CRect r;
    // The little-endian words are 1, 2, 3, 4 for top, left, bottom and right, which in this test's
    // edge order reads 2, 1, 4, 3. Both byte order and edge order differ from Pack().
    r.UnpackTLBRRectNative(
        std::array<std::uint8_t, 8>{0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00});
    EXPECT_EQ(EdgesOf(r), (Edges{2, 1, 4, 3}));

    // The words are -1, 0x1234, -32768 and 0x7FFF. They must be read as signed, or the top edge
    // would be 65535 before narrowing.
    r.UnpackTLBRRectNative(
        std::array<std::uint8_t, 8>{0xFF, 0xFF, 0x34, 0x12, 0x00, 0x80, 0xFF, 0x7F});
    EXPECT_EQ(EdgesOf(r), (Edges{0x1234, -1, 0x7FFF, -32768}));
}

} // namespace
