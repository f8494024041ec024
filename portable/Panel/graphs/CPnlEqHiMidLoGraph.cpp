/*
 * Draws a low shelf, a movable mid bump and a high shelf as one outline, filled below at the end.
 * UpdateGraphics reads the three gains and the mid frequency, with 64 for a missing one. Draw
 * fixes the shelf corners, places the bump between them by frequency, and joins the pieces from
 * left to right, so each must start where the previous one ended.
 */
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"

#include "portable/Panel/graphs/CEqualiserRows.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

namespace
{

TPixel Point(int x, int y)
{
    // Braces refuse an implicit narrowing from int, hence the casts.
    return TPixel{static_cast<s16>(x), static_cast<s16>(y)};
}

} // namespace

CPnlEqHiMidLoGraph::CPnlEqHiMidLoGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 4)
{
    SetSize(kWidth, kHeight);
}

void CPnlEqHiMidLoGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fLow = DependencyOr(0, 64);
    fMid = DependencyOr(1, 64);
    fMidFrequency = DependencyOr(2, 64);
    fHigh = DependencyOr(3, 64);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlEqHiMidLoGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const CEqualiserRows rows(GetRect().GetHeight());
    const int y0 = rows.ZeroRow();
    const double gy = rows.RowsPerStep();
    rows.DrawZeroLine(*this, w);

    const double sx = (w - 22) / 128;
    const double xL = 10 * sx + 10;
    const int xLi = round(xL);
    const double xH = 117 * sx + 10;
    const int xHi = round(xH);
    const int mf = fMidFrequency;
    const int midGain = fMid - 64;
    // The mid gain seen at the corners: a mid band near an end pulls that
    // corner along.
    const int yLm = mf > 39 ? y0 : round(y0 - (1 - mf / 40.0) * midGain * gy);
    // The share rises from 0 at frequency 97 through one half at 112 to the whole mid gain at 127.
    // The low corner mirrors this, from the whole gain at 0 through one half at 20 to none at 40.
    const int yHm = mf <= 96 ? y0 : round(y0 - ((mf - 97) / 30.0) * midGain * gy);

    const int yL = rows.Row(fLow);
    MoveTo(-1, static_cast<s16>(yL));
    BorderLineTo(static_cast<s16>(round(xL - 10)), static_cast<s16>(yL));
    const TPixel low[3] = {Point(xLi - 5, yL), Point(xLi - 5, y0), Point(xLi, yLm)};
    BorderPolyBezierTo(low, 3);

    // Frequency 0 puts the peak on the low corner and 127 on the high one. The side without width
    // is then skipped, its corner already carrying the whole mid gain.
    const int xm = trunc(xLi + (xHi - xLi) * mf / 127.0);
    const int ym = rows.Row(fMid);
    if (xLi < xm)
    {
        int c = xLi + (xm - xLi) / 2;
        // With the corner on the zero line and more than 12 columns of room, the bump keeps a
        // fixed 12-column flank and a flat line leads up to it. Otherwise the flank spans the
        // whole way from the corner, bending halfway.
        if (yLm == y0 && xLi < xm - 12)
        {
            BorderLineTo(static_cast<s16>(xm - 12), static_cast<s16>(y0));
            c = xm - 6;
        }
        const TPixel left[3] = {Point(c, yLm), Point(c, yLm), Point(xm, ym)};
        BorderPolyBezierTo(left, 3);
    }
    if (xHi > xm)
    {
        int c = xm + (xHi - xm) / 2;
        int end = xHi;
        // The same choice on the right; a fixed flank stops at xm + 12, short of the corner.
        if (yHm == y0 && xHi > xm + 12)
        {
            c = xm + 6;
            end = xm + 12;
        }
        const TPixel right[3] = {Point(c, yHm), Point(c, yHm), Point(end, yHm)};
        BorderPolyBezierTo(right, 3);
    }

    const int yH = rows.Row(fHigh);
    // Bridges the flat stretch after a fixed flank; where the flank already reached the corner,
    // this adds no length.
    BorderLineTo(static_cast<s16>(xHi), static_cast<s16>(yHm));
    const TPixel high[3] = {Point(xHi + 5, y0), Point(xHi + 5, yH), Point(round(xH + 10), yH)};
    BorderPolyBezierTo(high, 3);
    BorderLineTo(static_cast<s16>(trunc(w)), static_cast<s16>(yH));
    FillUnderGraph(static_cast<unsigned short>(inner.GetWidth()),
                   static_cast<unsigned short>(inner.GetHeight()));
    GraphStandardFrame::End(*this, inner);
}
