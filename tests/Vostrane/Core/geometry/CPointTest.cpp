/*
 * Checks a point in both its roles, as a position and as a size. It covers construction from
 * coordinates and from a platform point, moving, zeroing, comparison, and the two fields shared by
 * both roles.
 */
#include "Vostrane/Core/geometry/CPoint.h"

#include <gtest/gtest.h>

namespace
{

using NSVostrane::CPoint;

TEST(CPoint, Constructors)
{
    const CPoint origin;
    EXPECT_EQ(origin.GetX(), 0);
    EXPECT_EQ(origin.GetY(), 0);

    const CPoint p(-7, 300);
    EXPECT_EQ(p.GetX(), -7);
    EXPECT_EQ(p.GetY(), 300);

    // The platform point lists the vertical coordinate first.
    const CPoint fromPlatform(NSPlatform::SPoint{.v = 5, .h = 9});
    EXPECT_EQ(fromPlatform.GetX(), 9);
    EXPECT_EQ(fromPlatform.GetY(), 5);
    EXPECT_EQ(fromPlatform.MacGetPoint(), (NSPlatform::SPoint{.v = 5, .h = 9}));
}

TEST(CPoint, PositionZeroAndEquality)
{
    CPoint p(1, 2);
    EXPECT_TRUE(p.IsEqual(CPoint(1, 2)));
    EXPECT_FALSE(p.IsEqual(CPoint(1, 3)));
    EXPECT_FALSE(p.IsEqual(CPoint(0, 2)));

    // Both ends of the signed 16-bit range must be stored unchanged.
    p.Position(-32768, 32767);
    EXPECT_TRUE(p.IsEqual(CPoint(-32768, 32767)));
    p.Zero();
    EXPECT_TRUE(p.IsEqual(CPoint()));
}

TEST(CPoint, ServesAsASize)
{
    CPoint size;
    size.SetSize(640, 480);
    EXPECT_EQ(size.GetWidth(), 640);
    EXPECT_EQ(size.GetHeight(), 480);
    // Width sits in fX and height in fY, so setting a size overwrites the position.
    EXPECT_EQ(size.fX, 640);
    EXPECT_EQ(size.fY, 480);

    size.SetWidth(10);
    size.SetHeight(20);
    EXPECT_TRUE(size.IsEqual(CPoint(10, 20)));
}

} // namespace
