// The transfer curves of the shaper graphs, drawn on the window and checked
// against pictures the test draws from the curves' formulas, and by the
// properties that matter to the eye: where a curve ends, which form it takes,
// how many folds it makes, and that high orders stay at the area's edge.

#include "portable/Panel/graphs/CPnlDistAGraph.h"
#include "portable/Panel/graphs/CPnlDistBGraph.h"
#include "portable/Panel/graphs/CPnlSaturateGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlWrapGraph.h"
#include "tests/portable/Panel/graphs/PlacedGraphFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace NSPlacedGraphs
{
namespace
{

using ShaperGraphTest = PlacedGraphFixture;

// Each test places a graph, shows it a set of parameter values and compares its picture with one
// drawn here by MoveTo, Reference and Curve from the same formulas. The comparison is exact, so
// the mix of Round, Trunc, ceil and float casts is part of what is tested. Further checks on
// single rows, columns and points read the graph last shown, so Show has to come first.
constexpr int kW = 34; // every shaper graph's full size
constexpr int kH = 22;
// The inner area is 32 x 20, a pixel less on each side; the rows and columns checked below count
// from its top left.
constexpr int kInnerW = kW - 2;
constexpr int kInnerH = kH - 2;

TEST_F(ShaperGraphTest, ClippingDistortionClipsBelowOnlyForATypeOtherThan0)
{
    struct SCase
    {
        int type;
        int amount;
        bool lowerClip;
    };
    auto* graph = Place<CPnlDistAGraph>(2);
    for (SCase c : {SCase{0, 64, false}, SCase{1, 64, true}, SCase{0, 0, false},
                    SCase{5, 127, true}, SCase{0, 127, false}})
    {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.amount));
        Show(*graph, {c.type, c.amount});

        const double cx = kW * 0.5 - 1;
        const double cy = kH * 0.5 - 1;
        const double a = c.amount / 127.0;
        // At amount 64, a is about 0.504, so dx = 8, dy = 5 and y2 = 15: the curve goes from (34,
        // 5) over (25, 5) and (8, 15) to column -1, on row 15 if clipped, else on row 21.
        const int dx = Round(cx * a);
        const int dy = Round(a * cy);
        const int y2 = Trunc(kH - dy - 2);
        CExpectedPicture expected;
        expected.MoveTo(0, Trunc(cy));
        expected.Reference(kW, Trunc(cy));
        expected.MoveTo(Trunc(cx), 0);
        expected.Reference(Trunc(cx), kH);
        expected.MoveTo(kW, dy);
        expected.Curve(Trunc(kW - dx - 1), dy);
        expected.Curve(dx, y2);
        expected.Curve(-1, c.lowerClip ? y2 : kH - 1);
        EXPECT_EQ(Picture(*graph), Expected(*graph, expected));

        // Without a lower clip the curve runs on into the bottom-left corner.
        const std::vector<int> bottom = ColumnsOf(*graph, kInnerH - 1, kCurve);
        // Needs a clip level inside the inner rows 0 to 19. At amount 0, y2 would be 20, so a
        // clipped type is tested only with larger amounts.
        if (c.lowerClip)
        {
            EXPECT_TRUE(bottom.empty());
            EXPECT_EQ(At(*graph, 0, y2), kCurve);
        }
        else
        {
            ASSERT_FALSE(bottom.empty());
            EXPECT_LE(bottom.front(), 2);
        }
    }
}

// The soft distortion's two forms, as the test draws them from the formulas.
CExpectedPicture SoftDistortion(int type, int value, bool clipperForm)
{
    const double wi = kInnerW;
    const double hi = kInnerH;
    const double cx = wi * 0.5;
    const double cy = hi * 0.5;
    const auto a = static_cast<float>(value / 127.0);
    const double a3 = double(a) * a * a;
    CExpectedPicture p;
    p.MoveTo(0, Trunc(std::floor(cy)));
    p.Reference(Trunc(wi), Trunc(std::floor(cy)));
    p.MoveTo(Trunc(std::floor(cx)), 0);
    p.Reference(Trunc(std::floor(cx)), Trunc(hi));
    if (!clipperForm)
    {
        // The start is the point t = -10, where u = -0.25 and x = 0. For type 0 its row is the
        // loop's formula with that u put in; other types start at their lower limit instead.
        p.MoveTo(Round(cx - wi / 2),
                 type == 0 ? Round(cy - (64 * a3 / 3 - 0.25) * 2 * hi) : Trunc(kH - 7 * a));
        for (int t = -9; t <= 10; ++t)
        {
            const auto u = static_cast<float>(t * 0.025);
            p.Curve(Round(cx + 2 * wi * u), Round(cy - (u - 4096 * a3 * u * u * u / 3) * 2 * hi));
        }
        return p;
    }
    // m is where f turns: its slope 16a - 4096 a^3 u^2 is 0 at u = 1 / (16a), and f(m) = 1 - 1/3 =
    // 2/3, hence the 2 * s / 3 of the last point. At value 127, m = 0.0625 and s = 0.375 * 40 =
    // 15, so the curve levels off on row 10 - 10 = 0.
    const auto m = static_cast<float>(1.0 / (16.0 * a));
    const double s = std::max(0.375, double(m)) * 2 * hi;
    const auto f = [&](double u) { return 16 * a * u - 4096 * a3 * u * u * u / 3; };
    const int start = type == 0 ? Round(cy - f(-m) * s) : Trunc(kH - 7 * a);
    p.MoveTo(-2, start);
    p.Curve(Round(cx - 2 * wi * m), start);
    for (int t = -9; t <= 10; ++t)
    {
        const auto u = static_cast<float>(m / 10.0 * t);
        // Rows grow downwards, so min keeps the curve above the limit. The limit is rounded here
        // but truncated for the start: at value 8, 22 - 7a is about 21.56, giving 22 here and 21
        // there.
        int y = Trunc(std::ceil(cy - f(u) * s));
        if (type != 0)
            y = std::min(y, Round(kH - 7 * a));
        p.Curve(Round(cx + 2 * wi * u), y);
    }
    p.Curve(kW, Trunc(std::ceil(cy - 2 * s / 3)));
    return p;
}

TEST_F(ShaperGraphTest, SoftDistortionSwitchesFormsBetweenTheValues7And8)
{
    struct SCase
    {
        int type;
        int value;
        bool clipperForm;
    };
    auto* graph = Place<CPnlDistBGraph>(2);
    for (SCase c : {SCase{0, 0, false}, SCase{0, 7, false}, SCase{0, 8, true}, SCase{1, 7, false},
                    SCase{1, 8, true}, SCase{0, 40, true}, SCase{3, 127, true}})
    {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.value));
        Show(*graph, {c.type, c.value});
        const std::vector<std::string> shown = Picture(*graph);
        EXPECT_EQ(shown, Expected(*graph, SoftDistortion(c.type, c.value, c.clipperForm)));
        // Makes sure the two forms differ at these values; otherwise the match above would not
        // tell which one the graph chose.
        EXPECT_NE(shown, Expected(*graph, SoftDistortion(c.type, c.value, !c.clipperForm)))
            << "the other form looks alike";
    }
}

TEST_F(ShaperGraphTest, TheSoftClipperOfAnotherTypeStaysAboveItsLowerLimit)
{
    auto* graph = Place<CPnlDistBGraph>(2);
    Show(*graph, {1, 127});
    // Row H - 7a of the scratch bitmap, whose rows are the inner area's.
    const int limit = Round(kH - 7.0);
    // The limit is row 15, so rows 16 to 19 must be empty. The last check shows that the curve
    // does reach the limit.
    for (int y = limit + 1; y < kInnerH; ++y)
        EXPECT_EQ(ColumnsOf(*graph, y, kCurve), std::vector<int>{}) << y;
    EXPECT_FALSE(ColumnsOf(*graph, limit, kCurve).empty());
}

TEST_F(ShaperGraphTest, WrapFoldsOncePerEightSteps)
{
    struct SCase
    {
        int value;
        int wholeFolds;
    };
    auto* graph = Place<CPnlWrapGraph>(1);
    for (SCase c : {SCase{0, 1}, SCase{8, 2}, SCase{12, 2}, SCase{127, 16}})
    {
        SCOPED_TRACE(c.value);
        Show(*graph, {c.value});
        // Value 12 gives k = 2.5: two whole folds and half of a third, each whole fold ax / k
        // wide, so that the folds together fill half the width.
        const double k = c.value * 0.125 + 1.0;
        ASSERT_EQ(int(k), c.wholeFolds);
        const double hm = kH - 3;
        const double ay = hm * 0.5;
        const double ax = (kW - 3) * 0.5;
        const auto dx = static_cast<float>(ax / k);
        CExpectedPicture p;
        p.MoveTo(0, kInnerH / 2);
        p.Reference(kInnerW, kInnerH / 2);
        p.MoveTo(kInnerW / 2, 0);
        p.Reference(kInnerW / 2, kInnerH);
        int segments = 0;
        // Draws a segment and its mirror image through the centre. The mirrored row is taken from
        // the already rounded one, so rounding cannot shift the two halves against each other.
        const auto fold = [&](double x, double y, double x2, double y2)
        {
            p.MoveTo(Round(ax + x), Round(y));
            p.Curve(Round(ax + x2), Round(y2));
            p.MoveTo(Round(ax - x), Trunc(hm - Round(y)));
            p.Curve(Round(ax - x2), Trunc(hm - Round(y2)));
            segments += std::abs(x2 - x) > 0 ? 1 : 0;
        };
        double x = 0, y = ay;
        for (int i = 1; i <= c.wholeFolds; ++i)
        {
            // The rows run middle, top, middle, bottom, middle, so the direction repeats every
            // four folds: folds 1, 4 and 5 go up, 2 and 3 down.
            const double y2 = (i % 4 == 0 || i % 4 == 1) ? y - ay : y + ay;
            fold(x, y, x + dx, y2);
            x += dx;
            y = y2;
        }
        const double fr = k - c.wholeFolds;
        const int n = c.wholeFolds;
        // The remainder goes the way fold n + 1 would, so n % 4 of 0 or 3 here matches i % 4 of 1
        // or 0 above.
        fold(x, y, static_cast<float>(x + dx * fr),
             (n % 4 == 0 || n % 4 == 3) ? y - ay * fr : y + ay * fr);
        EXPECT_EQ(Picture(*graph), Expected(*graph, p));
        if (c.value == 8)
        {
            // Up to the top and back to the middle on the right, the
            // remaining fraction of length 0.
            EXPECT_EQ(segments, 2);
            EXPECT_EQ(At(*graph, Round(ax + dx), 0), kCurve);
            EXPECT_EQ(At(*graph, Round(ax + 2 * dx), Round(ay)), kCurve);
            EXPECT_EQ(At(*graph, Round(ax - dx), Trunc(hm)), kCurve);
            EXPECT_EQ(At(*graph, Round(ax - 2 * dx), Trunc(hm - Round(ay))), kCurve);
        }
    }
}

// The shaper's and the saturation's curves drawn by the test: one point a
// column, rows held to -1 .. h + 1 before mirroring.
CExpectedPicture PowerCurve(std::function<double(double)> const& halfHeights)
{
    const int ym = kInnerH / 2;
    const int xm = kInnerW / 2;
    CExpectedPicture p;
    p.MoveTo(0, ym);
    p.Reference(kInnerW, ym);
    p.MoveTo(xm, 0);
    p.Reference(xm, kInnerH);
    for (int x = 0; x < kInnerW - 1; ++x)
    {
        const double u = 2.0 * (x - xm) / xm;
        const double row = halfHeights(u) * ym + ym + 1;
        // The row is limited before the conversion to int, since at order 127 the power reaches
        // 2^129, far outside int's range. Limited points land on rows -1 and 21, just outside the
        // area.
        const int y = row > kInnerH + 1 ? kInnerH + 1 : row < -1 ? -1 : int(row);
        if (x == 0)
            p.MoveTo(x, kInnerH - y);
        else
            p.Curve(x, kInnerH - y);
    }
    return p;
}

double SignedPower(double u, int n)
{
    // An even power would lose the sign: -2 with n = 2 has to give -4 for the curve to stay
    // symmetric about the middle.
    return u < 0 ? -std::pow(-u, n) : std::pow(u, n);
}

TEST_F(ShaperGraphTest, ShaperAndSaturationStayWithinTheEdgeRowsAtAnyOrder)
{
    struct SCase
    {
        bool saturation;
        int amount;
        int order;
    };
    for (SCase c : {SCase{false, 0, 0}, SCase{false, 64, 3}, SCase{false, 127, 127},
                    SCase{true, 0, 0}, SCase{true, 100, 5}, SCase{true, 127, 127}})
    {
        SCOPED_TRACE(std::string(c.saturation ? "saturation " : "shaper ") +
                     std::to_string(c.amount) + "/" + std::to_string(c.order));
        CPnlGraphABC* graph = c.saturation ? static_cast<CPnlGraphABC*>(Place<CPnlSaturateGraph>(2))
                                           : Place<CPnlShapeBGraph>(2);
        Show(*graph, {c.amount, c.order});
        const double a = c.amount / 127.0;
        const int n = c.order + 2;
        const auto shaperCurve = [&](double u)
        { return 0.5 * (a * SignedPower(u, n) + (1 - a) * u); };
        const auto saturationCurve = [&](double u)
        {
            // Beyond 1 the curve goes on as a line of slope (1 - a) / 2 from the height 0.5 that
            // the inner formula reaches at r = 0, so the parts join without a step; at a = 1 the
            // line is flat.
            if (u >= 1)
                return 0.5 * ((1 - a) * (u - 1) + 1);
            if (u <= -1)
                return 0.5 * ((1 - a) * (u + 1) - 1);
            // sgn(U) (1 - a (1 - |U|)^n - (1 - a)(1 - |U|))
            const double s = u < 0 ? -1 : 1;
            const double r = 1 - std::fabs(u);
            return 0.5 * s * (1 - a * std::pow(r, n) - (1 - a) * r);
        };
        EXPECT_EQ(Picture(*graph), Expected(*graph, c.saturation ? PowerCurve(saturationCurve)
                                                                 : PowerCurve(shaperCurve)));
        // Right of the middle the curve stays in the upper half: no point
        // flips to the other edge.
        for (int x = kInnerW / 2 + 1; x < kInnerW - 1; ++x)
            for (int y : RowsOf(*graph, x, kCurve))
                EXPECT_LE(y, kInnerH / 2) << x;
        // Every column but the last shows the curve, or the curve runs past
        // the top or the bottom edge there.
        int shown = 0;
        for (int x = 0; x < kInnerW - 1; ++x)
            shown += !RowsOf(*graph, x, kCurve).empty();
        // Even at the highest order the columns 9 to 23, where |u| < 1, keep the curve inside the
        // area, more than the 10 asked for.
        EXPECT_GT(shown, kInnerW / 3);
    }
}

} // namespace
} // namespace NSPlacedGraphs
