/*
 * Draws two shelves joined by a flat stretch on the zero line. UpdateGraphics reads the gains,
 * with 64 for a missing one, and CEqualiserRows turns them into rows. Draw traces the outline from
 * left to right in one run and fills below it afterwards, since the fill relies on the finished
 * outline.
 */
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"

#include "portable/Panel/graphs/CEqualiserRows.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlEqHiLoGraph::CPnlEqHiLoGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 2)
{
    SetSize(kWidth, kHeight);
}

void CPnlEqHiLoGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fLow = DependencyOr(0, 64);
    fHigh = DependencyOr(1, 64);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlEqHiLoGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const CEqualiserRows rows(GetRect().GetHeight());
    const auto y0 = static_cast<s16>(rows.ZeroRow());
    rows.DrawZeroLine(*this, w);

    // The shelves' corners stay put; only their heights move.
    const double sx = (w - 22) / 128;
    // With w = 52 the low corner falls on column 16 and the high corner on column 33.
    const double xL = 25 * sx + 10;
    const auto xLc = static_cast<s16>(round(xL));
    const double xH = 100 * sx + 10;
    const auto xHc = static_cast<s16>(round(xH));

    const auto yL = static_cast<s16>(rows.Row(fLow));
    MoveTo(-1, yL);
    BorderLineTo(static_cast<s16>(round(xL - 16)), yL);
    // Both control points share the middle column, one at each height, so the bend leaves and
    // arrives level: here from column 0 through 8 to 16.
    const TPixel low[3] = {
        {static_cast<s16>(xLc - 8), yL}, {static_cast<s16>(xLc - 8), y0}, {xLc, y0}};
    BorderPolyBezierTo(low, 3);
    BorderLineTo(xHc, y0);
    const auto yH = static_cast<s16>(rows.Row(fHigh));
    // The mirror of the low shelf: from the zero line at column 33 through 41 to the high gain at
    // column 49.
    const TPixel high[3] = {{static_cast<s16>(xHc + 8), y0},
                            {static_cast<s16>(xHc + 8), yH},
                            {static_cast<s16>(round(xH + 16)), yH}};
    BorderPolyBezierTo(high, 3);
    BorderLineTo(static_cast<s16>(trunc(w)), yH);
    FillUnderGraph(static_cast<unsigned short>(inner.GetWidth()),
                   static_cast<unsigned short>(inner.GetHeight()));
    GraphStandardFrame::End(*this, inner);
}
