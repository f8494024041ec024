/*
 * Copies three dependency values into fields and draws them as a bell made of two curves that meet
 * at the peak. UpdateGraphics refreshes the fields and asks for a redraw; Draw works from the
 * fields alone, between the standard frame's Begin and End.
 */
#include "portable/Panel/graphs/CPnlEqMidGraph.h"

#include "portable/Panel/graphs/CEqualiserRows.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"

#include <cstdlib>

using NSVostrane::s16;

CPnlEqMidGraph::CPnlEqMidGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 3)
{
    SetSize(kWidth, kHeight);
}

void CPnlEqMidGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fFrequency = DependencyOr(0, 64);
    fGain = DependencyOr(1, 64);
    // 64 until read: the value 63.
    fWidth = static_cast<NSVostrane::u8>(std::abs(DependencyOr(2, 63) - 127));
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlEqMidGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const CEqualiserRows rows(GetRect().GetHeight());
    const auto y0 = static_cast<s16>(rows.ZeroRow());
    rows.DrawZeroLine(*this, w);

    const double sx = (w - 6) / 128;
    const double xc = fFrequency * sx + 2;
    const int xci = round(xc);
    const double b = sx * fWidth;
    // The feet lie 0.7 of b plus 4 pixels from the centre. At width 52 with all values 64, sx is
    // 0.359, xc 25 and b 23, so the feet fall at 5 and 45.
    const int xl = round(xc - 0.7 * b - 4);
    const int xr = round(xc + 0.7 * b + 4);
    const auto c1 = static_cast<s16>(xl + (xci - xl) / 2);
    const auto c2 = static_cast<s16>(xci + (xr - xci) / 2);
    const auto yp = static_cast<s16>(rows.Row(fGain));

    MoveTo(-1, y0);
    BorderLineTo(static_cast<s16>(xl), y0);
    // Doubled handles on the zero row make the curve leave and reach its feet level.
    const TPixel bell[6] = {{c1, y0}, {c1, y0}, {static_cast<s16>(xci), yp},
                            {c2, y0}, {c2, y0}, {static_cast<s16>(xr), y0}};
    BorderPolyBezierTo(bell, 6);
    BorderLineTo(static_cast<s16>(trunc(w)), y0);
    // The outline must be drawn by now, since the fill finds it by its colour.
    FillUnderGraph(static_cast<unsigned short>(inner.GetWidth()),
                   static_cast<unsigned short>(inner.GetHeight()));
    GraphStandardFrame::End(*this, inner);
}
