#include "portable/Panel/graphs/CPnlSaturateGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"
#include "portable/Panel/graphs/PowerShaperCurve.h"

#include <cmath>

CPnlSaturateGraph::CPnlSaturateGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 2)
{
    SetSize(kWidth, kHeight);
}

void CPnlSaturateGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fAmount = DependencyOr(0, 64);
    fOrder = DependencyOr(1, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlSaturateGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double a = fAmount / 127.0;
    const int n = fOrder + 2;
    // Inside |U| < 1 the curve is sgn(U) (1 - a (1 - |U|)^n - (1 - a)(1 - |U|)),
    // computed in this form: folding U + 1 into -1 .. 1 and taking 2 off a
    // sum that reaches 1 would also take it off where rounding alone makes
    // the sum 1 (amount 127 at a high order), and flip the curve's flat top
    // to the bottom edge. Beyond, a slope of 1 - a from +-1.
    const auto saturated = [&](double u)
    {
        if (u >= 1)
            return 0.5 * ((1 - a) * (u - 1) + 1);
        if (u <= -1)
            return 0.5 * ((1 - a) * (u + 1) - 1);
        const double sign = u < 0 ? -1.0 : 1.0;
        const double rest = 1 - std::fabs(u);
        return 0.5 * sign * (1 - a * std::pow(rest, n) - (1 - a) * rest);
    };
    PowerShaperCurve::Draw(*this, inner.GetWidth(), inner.GetHeight(), saturated);
    GraphStandardFrame::End(*this, inner);
}
