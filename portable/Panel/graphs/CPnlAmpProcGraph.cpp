/*
 * Draws two slopes from a shared pivot. UpdateGraphics takes the three values, with 64 for a
 * missing one; Draw turns the pivot into a column and the levels into rises, between the Begin and
 * End of GraphStandardFrame.
 */
#include "portable/Panel/graphs/CPnlAmpProcGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlAmpProcGraph::CPnlAmpProcGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 3)
{
    SetSize(kWidth, kHeight);
}

void CPnlAmpProcGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fLeft = DependencyOr(0, 64);
    fPivot = DependencyOr(1, 64);
    fRight = DependencyOr(2, 64);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlAmpProcGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const double wi = w - 2;
    const double xo = round(fPivot * wi / 127);
    const double cy = (h - 2) * 0.5;
    // Half a row per step from 64: level 80 lifts the line's far end by 8 rows, level 48 lowers it
    // by 8.
    const double gL = (fLeft - 64) * 0.5;
    const double gR = (fRight - 64) * 0.5;
    const auto middle = static_cast<s16>(trunc(cy));

    MoveTo(1, middle);
    BackLineTo(static_cast<s16>(trunc(wi)), middle);
    MoveTo(static_cast<s16>(trunc(xo)), middle);
    // The run of w + 3 columns passes the left edge even from the rightmost pivot: 54 - 59 = -5.
    SingleLineTo(static_cast<s16>(trunc(xo - w - 3)), static_cast<s16>(trunc(cy - gL)));
    MoveTo(static_cast<s16>(trunc(xo)), middle);
    SingleLineTo(static_cast<s16>(trunc(xo + w - 1)), static_cast<s16>(trunc(cy - gR)));
    GraphStandardFrame::End(*this, inner);
}
