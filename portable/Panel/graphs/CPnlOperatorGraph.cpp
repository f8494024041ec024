/*
 * Copies five dependencies into fields when an update is due, then draws from those fields alone a
 * middle line and one curve to each side of the break point.
 */
#include "portable/Panel/graphs/CPnlOperatorGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlOperatorGraph::CPnlOperatorGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 5)
{
    SetSize(kWidth, kHeight);
}

void CPnlOperatorGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fBreakPoint = DependencyOr(0, 0);
    fLeftCurve = DependencyOr(1, 0);
    fLeftDepth = DependencyOr(2, 0);
    fRightCurve = DependencyOr(3, 0);
    fRightDepth = DependencyOr(4, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlOperatorGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const double wi = w - 2;
    // Maps 0 to 99 onto the width less 2: at a width of 63, break point 50 gives round(50 * 61 /
    // 99) = 31.
    const double bp = round(fBreakPoint * wi / 99);
    const double cy = (h - 2) * 0.5;
    const auto yc = static_cast<s16>(trunc(cy));
    const double dl = fLeftDepth * 0.5;
    const double dr = fRightDepth * 0.5;
    const auto at = [](double v) { return static_cast<s16>(trunc(v)); };

    MoveTo(1, yc);
    BackLineTo(at(wi), yc);

    // The left side, from outside the area toward the break point.
    MoveTo(at(bp - w - 3), fLeftCurve <= 1 ? at(dl + cy) : at(cy - dl));
    // Rows grow downward, so curves 0 and 1 started below the middle row and the others above it;
    // with bp = 31 the start was column -35.
    if (fLeftCurve == 0 || fLeftCurve == 3)
        SingleLineTo(at(bp), yc);
    else if (fLeftCurve == 1)
        ExpTo(at(bp), yc, true);
    else // 2, and any value above 3
        ExpTo(at(bp), yc, false);

    // The right side, from the break point outward.
    MoveTo(at(bp), yc);
    // The run is w - 1 columns wherever the break point lies, so moving it shifts the curve
    // without changing its steepness: bp = 31 ends at column 93.
    const s16 xe = at(bp + w - 1);
    if (fRightCurve == 0)
        SingleLineTo(xe, at(dr + cy));
    else if (fRightCurve == 1)
        ExpTo(xe, at(dr + cy), true);
    else if (fRightCurve == 2)
        ExpTo(xe, at(cy - dr), false);
    else // 3, and any value above
        SingleLineTo(xe, at(cy - dr));
    GraphStandardFrame::End(*this, inner);
}
