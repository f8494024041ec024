/*
 * Checks CRegion against small overlapping rectangles by probing single points on either side of
 * each edge. Set operations run both with a rectangle and with a region, and the last test follows
 * ownership of the native region as it is copied, detached, adopted and deleted.
 */
#include "Vostrane/Core/draw/CRegion.h"

#include <gtest/gtest.h>

using namespace NSVostrane;

TEST(CRegion, EmptyRectangleAndPoints)
{
    CRegion r;
    EXPECT_TRUE(r.IsEmpty());
    const CRect square(0, 0, 10, 10);
    r.OrRectangle(&square);
    EXPECT_TRUE(r.IsPointIn(9, 9));
    // The right and bottom edges lie outside: 0 to 10 covers the points 0 to 9.
    EXPECT_FALSE(r.IsPointIn(10, 10));
    r.SubRectangle(&square);
    EXPECT_TRUE(r.IsEmpty());
}

TEST(CRegion, OperationsWithRectanglesAndRegions)
{
    const CRect a(0, 0, 10, 10), b(5, 5, 15, 15);
    CRegion u(&a);
    u.OrRegion(CRegion(&b));
    EXPECT_TRUE(u.IsPointIn(14, 14));
    CRegion i(&a);
    i.AndRectangle(&b);
    EXPECT_TRUE(i.IsPointIn(5, 5));
    EXPECT_FALSE(i.IsPointIn(4, 4));
    CRegion x(&a);
    // Inverting is an exclusive or: (7, 7) lies in both squares and drops out, (12, 7) lies in `b`
    // alone and comes in. Doing it again with `b` gives back `a`.
    x.InvertRectangle(&b);
    EXPECT_FALSE(x.IsPointIn(7, 7));
    EXPECT_TRUE(x.IsPointIn(12, 7));
    x.InvertRegion(CRegion(&b));
    EXPECT_TRUE(x.IsPointIn(7, 7));
    EXPECT_FALSE(x.IsPointIn(12, 7));
    CRegion d(&a);
    d.SubRegion(CRegion(&b));
    EXPECT_FALSE(d.IsPointIn(5, 5));
    EXPECT_TRUE(d.IsPointIn(4, 9));
    d.Offset(100, 0);
    EXPECT_TRUE(d.IsPointIn(104, 9));
    d.SetRectangle(&b);
    EXPECT_TRUE(d.IsPointIn(14, 14));
    d.Empty();
    EXPECT_TRUE(d.IsEmpty());
}

TEST(CRegion, RectangleAndRegionTestsAreExact)
{
    const CRect a(0, 0, 10, 10), touching(10, 0, 20, 10), overlapping(9, 9, 20, 20);
    const CRegion ra(&a);
    // A shared edge at 10 is no overlap, while `overlapping` shares just the point (9, 9).
    EXPECT_FALSE(ra.DoesRectangleIntersect(&touching));
    EXPECT_TRUE(ra.DoesRectangleIntersect(&overlapping));
    EXPECT_FALSE(ra.DoesRegionsOverlap(CRegion(&touching)));
    EXPECT_TRUE(ra.DoesRegionsOverlap(CRegion(&overlapping)));
}

TEST(CRegion, CopiesAreIndependentAndDetachGivesTheNativeAway)
{
    const CRect a(0, 0, 10, 10);
    CRegion original(&a);
    CRegion copy(original);
    copy.Empty();
    EXPECT_FALSE(original.IsEmpty());
    copy = original;
    EXPECT_TRUE(copy.IsPointIn(3, 3));
    // From here the caller owns the native region, and `original` holds null and counts as empty.
    std::unique_ptr<CRegion::Native> native = original.DetachNative();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->ContainsPoint(3, 3));
    EXPECT_EQ(original.GetNative(), nullptr);
    EXPECT_TRUE(original.IsEmpty());
    original.OrRectangle(&a); // a region without a native one ignores changes
    EXPECT_TRUE(original.IsEmpty());
    CRegion adopted(std::move(native));
    EXPECT_TRUE(adopted.IsPointIn(9, 0));
    auto made = CRegion::CreateNativeRegion(&a);
    EXPECT_FALSE(made->IsEmpty());
    CRegion::DeleteNativeRegion(std::move(made));
}
