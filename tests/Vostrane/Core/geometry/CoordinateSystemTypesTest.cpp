/*
 * Checks the rectangle and point types that mark values as local or global coordinates. Most rules
 * are compile-time assertions: equal size with the plain types, no construction across systems,
 * and only explicit entry from platform records. The tests at run time then check that the
 * constructors and the geometry still work through the thin types.
 */
#include "Vostrane/Core/geometry/CGlobalPoint.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{

using NSVostrane::CGlobalPoint;
using NSVostrane::CGlobalRect;
using NSVostrane::CLocalPoint;
using NSVostrane::CLocalRect;

// The thin types only name a coordinate system: no field of their own, and no
// silent passage from one system to the other.
static_assert(sizeof(CLocalRect) == sizeof(NSVostrane::CRect));
static_assert(sizeof(CGlobalRect) == sizeof(NSVostrane::CRect));
static_assert(sizeof(CLocalPoint) == sizeof(NSVostrane::CPoint));
static_assert(sizeof(CGlobalPoint) == sizeof(NSVostrane::CPoint));
// Not even an explicit construction may compile, which is stricter than forbidding implicit
// conversion.
static_assert(!std::is_constructible_v<CLocalRect, CGlobalRect>);
static_assert(!std::is_constructible_v<CGlobalRect, CLocalRect>);
static_assert(!std::is_constructible_v<CLocalPoint, CGlobalPoint>);
static_assert(!std::is_constructible_v<CGlobalPoint, CLocalPoint>);
// Holds when the IsEqual() call compiles, so a forbidden comparison can be asserted as false
// instead of stopping the build.
template <typename A, typename B>
concept ComparableWith = requires(const A& a, const B& b)
{
    a.IsEqual(b);
};
static_assert(ComparableWith<CLocalRect, CLocalRect>);
static_assert(!ComparableWith<CLocalRect, CGlobalRect>);
static_assert(!ComparableWith<CGlobalRect, CLocalRect>);
// A platform rectangle carries no coordinate system: taking one in is explicit.
static_assert(std::is_constructible_v<CLocalRect, NSPlatform::SRect>);
static_assert(!std::is_convertible_v<NSPlatform::SRect, CLocalRect>);
static_assert(!std::is_convertible_v<NSPlatform::SPoint, CGlobalPoint>);

// Runs the same checks for either rectangle type, including the way out to platform records and
// back.
template <typename Rect> void ExpectRectConstructors()
{
    EXPECT_TRUE(Rect().IsEqual(Rect(0, 0, 0, 0)));
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.fLeft, 1);
    EXPECT_EQ(r.fTop, 2);
    EXPECT_EQ(r.fRight, 3);
    EXPECT_EQ(r.fBottom, 4);
    EXPECT_TRUE(Rect(r.MacGetRect()).IsEqual(r));
    EXPECT_TRUE(Rect(r.MacGetUpperLeft(), r.MacGetLowerRight()).IsEqual(r));
    EXPECT_FALSE(r.IsEqual(Rect(1, 2, 3, 5)));
}

TEST(CoordinateSystemTypes, RectanglesRepeatTheConstructors)
{
    ExpectRectConstructors<CLocalRect>();
    ExpectRectConstructors<CGlobalRect>();
}

TEST(CoordinateSystemTypes, RectanglesKeepTheGeometry)
{
    // The overlap is stored in the local rectangle itself, so the result stays in its coordinate
    // system.
    CLocalRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Intersect(CLocalRect(5, 5, 20, 20)));
    EXPECT_TRUE(r.IsEqual(CLocalRect(5, 5, 10, 10)));
}

TEST(CoordinateSystemTypes, PointsRepeatTheConstructors)
{
    const CLocalPoint local(3, -4);
    EXPECT_EQ(local.GetX(), 3);
    EXPECT_EQ(local.GetY(), -4);
    const CGlobalPoint global(NSPlatform::SPoint{.v = 8, .h = 6});
    EXPECT_EQ(global.GetX(), 6);
    EXPECT_EQ(global.GetY(), 8);
    // A plain CPoint, which names no system, is still accepted for comparison.
    EXPECT_TRUE(CLocalPoint().IsEqual(NSVostrane::CPoint(0, 0)));
}

} // namespace
