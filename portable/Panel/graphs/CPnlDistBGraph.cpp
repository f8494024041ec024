/*
 * Draws a soft clipping curve as short straight segments over two reference lines. UpdateGraphics
 * scales the amount to a fraction, and Draw picks one of two methods by it. Both plot the same
 * kind of cubic, but the soft clipper fits its steps to the curved part and adds flat runs on
 * either side.
 */
#include "portable/Panel/graphs/CPnlDistBGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

#include <algorithm>
#include <cmath>

using NSVostrane::s16;

namespace
{

// The curve's points, one every 1/20 of its run from t = -9 to 10.
constexpr int kFirstStep = -9;
constexpr int kLastStep = 10;

} // namespace

CPnlDistBGraph::CPnlDistBGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

void CPnlDistBGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fType = DependencyOr(0, 0);
    fAmount = DependencyOr(1, 0) / 127.0;
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlDistBGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const double wi = w - 2;
    const double hi = h - 2;
    const double cx = wi * 0.5;
    const double cy = hi * 0.5;
    const auto a = static_cast<float>(fAmount);

    const auto middleRow = static_cast<s16>(trunc(std::floor(cy)));
    const auto middleColumn = static_cast<s16>(trunc(std::floor(cx)));
    MoveTo(0, middleRow);
    BackLineTo(static_cast<s16>(trunc(wi)), middleRow);
    MoveTo(middleColumn, 0);
    BackLineTo(middleColumn, static_cast<s16>(trunc(hi)));

    // The split also keeps an amount of 0 away from the division by 16 a in DrawSoftClipper.
    if (a <= 0.0625f)
        DrawAlmostStraight(cx, cy, wi, hi, h, a);
    else
        DrawSoftClipper(cx, cy, wi, hi, w, h, a);
    GraphStandardFrame::End(*this, inner);
}

void CPnlDistBGraph::DrawAlmostStraight(double cx, double cy, double wi, double hi, double h,
                                        float a)
{
    const double a3 = static_cast<double>(a) * a * a;
    // For type 0 this is the curve at u = -0.25, which is step -10, so the loop can begin at -9.
    // At amount 0 the row is 10 + 10 = 20.
    const auto startY =
        static_cast<s16>(fType == 0 ? round(cy - (64 * a3 / 3 - 0.25) * 2 * hi) : trunc(h - 7 * a));
    MoveTo(static_cast<s16>(round(cx - wi / 2)), startY);
    for (int t = kFirstStep; t <= kLastStep; ++t)
    {
        // Twenty steps of 0.025 span 0.5, which the factor 2 wi stretches over the whole width: u
        // = 0.25 lands on column 16 + 16 = 32.
        const auto u = static_cast<float>(t * 0.025);
        const double u3 = static_cast<double>(u) * u * u;
        SingleLineTo(static_cast<s16>(round(cx + 2 * wi * u)),
                     static_cast<s16>(round(cy - (u - 4096 * a3 * u3 / 3) * 2 * hi)));
    }
}

void CPnlDistBGraph::DrawSoftClipper(double cx, double cy, double wi, double hi, double w, double h,
                                     float a)
{
    const double a3 = static_cast<double>(a) * a * a;
    // Half the width of the curved part in u. At amount 1 it is 0.0625, so the curve bends between
    // columns 12 and 20.
    const auto m = static_cast<float>(1.0 / (16.0 * a));
    const double step = m / 10.0;
    // f peaks at 2/3, so 0.375 gives 0.375 x 40 x 2/3 = 10 rows, the full half height. For amounts
    // below 1/6 m is larger, and the slope at the middle stays 2 hi per u, as in
    // DrawAlmostStraight.
    const double s = std::max(0.375, static_cast<double>(m)) * 2 * hi;
    // v - v^3 / 3 with v = u / m.
    const auto f = [&](double u) { return 16 * a * u - 4096 * a3 * u * u * u / 3; };

    const auto startY = static_cast<s16>(fType == 0 ? round(cy - f(-m) * s) : trunc(h - 7 * a));
    MoveTo(-2, startY);
    SingleLineTo(static_cast<s16>(round(cx - 2 * wi * m)), startY);
    // Rows grow downwards, so taking the smaller row lifts the lower part: at amount 1 it goes no
    // lower than row 15.
    const int limit = round(h - 7 * a);
    for (int t = kFirstStep; t <= kLastStep; ++t)
    {
        const auto u = static_cast<float>(step * t);
        int y = trunc(std::ceil(cy - f(u) * s));
        if (fType != 0)
            y = std::min(y, limit);
        SingleLineTo(static_cast<s16>(round(cx + 2 * wi * u)), static_cast<s16>(y));
    }
    // f(m) is 2/3, so this carries the upper level on to the right edge.
    SingleLineTo(static_cast<s16>(trunc(w)), static_cast<s16>(trunc(std::ceil(cy - 2 * s / 3))));
}
