/*
 * Draws a hard clipping curve over two reference lines. UpdateGraphics reads type and amount; Draw
 * scales the amount to 0 to 1 and moves both ends of the slope towards the middle by that share of
 * the half width and half height.
 */
#include "portable/Panel/graphs/CPnlDistAGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlDistAGraph::CPnlDistAGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 2)
{
    SetSize(kWidth, kHeight);
}

void CPnlDistAGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fType = DependencyOr(0, 0);
    fAmount = DependencyOr(1, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlDistAGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    // The curve is laid out on the full size.
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const double cx = w * 0.5 - 1;
    const double cy = h * 0.5 - 1;
    const double a = fAmount / 127.0;
    // At amount 64 dx is 8 and dy is 5: the upper level runs along row 5 back to column 25, and
    // the slope falls to column 8, row 15.
    const auto dx = static_cast<s16>(round(cx * a));
    const auto dy = static_cast<s16>(round(a * cy));

    MoveTo(0, static_cast<s16>(trunc(cy)));
    BackLineTo(static_cast<s16>(trunc(w)), static_cast<s16>(trunc(cy)));
    MoveTo(static_cast<s16>(trunc(cx)), 0);
    BackLineTo(static_cast<s16>(trunc(cx)), static_cast<s16>(trunc(h)));

    // Upper clip level, the slope, then the lower clip level or the run on
    // down to the bottom-left corner.
    MoveTo(static_cast<s16>(trunc(w)), dy);
    SingleLineTo(static_cast<s16>(trunc(w - dx - 1)), dy);
    const auto y2 = static_cast<s16>(trunc(h - dy - 2));
    SingleLineTo(dx, y2);
    // Both ends lie one column past the left edge; type 0 runs on down to row 21 instead of
    // staying on y2.
    if (fType != 0)
        SingleLineTo(-1, y2);
    else
        SingleLineTo(-1, static_cast<s16>(trunc(h - 1)));
    GraphStandardFrame::End(*this, inner);
}
