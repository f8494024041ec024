/*
 * Draws a single noise band as a symmetric peak over a base line. UpdateGraphics() stores the
 * width value, clears the pending flags and invalidates. Draw() derives the geometry from that
 * value and the graph's size, between Begin() and End() of the standard frame.
 */
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlTunedNoiseGraph::CPnlTunedNoiseGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

void CPnlTunedNoiseGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fWidth = DependencyOr(0, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlTunedNoiseGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const auto yb = static_cast<s16>(round(h - 4));
    const auto peak = static_cast<float>((h - 4) * 0.9);
    const double sx = (w - 6) / 128;
    MoveTo(0, yb);
    BackLineTo(static_cast<s16>(trunc(w)), yb);

    const double xc = 64 * sx + 1;
    const int xci = round(xc);
    const double bw = sx * fWidth;
    // The 4 extra columns keep a foot on both sides even at width 0. In a graph 31 wide, width 64
    // puts the feet at columns 1 and 26, and width 127 at -8 and 35, past both edges.
    const int xl = round(xc - 0.7 * bw - 4);
    const int xr = round(xc + 0.7 * bw + 4);
    const auto c1 = static_cast<s16>(xl + (xci - xl) / 2);
    const auto c2 = static_cast<s16>(xci + (xr - xci) / 2);
    const auto yp = static_cast<s16>(round(yb - static_cast<double>(peak)));

    MoveTo(-1, yb);
    BorderLineTo(static_cast<s16>(xl), yb);
    // Both control points of a half lie on the base line, so the curve leaves it flat and the
    // halves meet in a point.
    const TPixel band[6] = {{c1, yb}, {c1, yb}, {static_cast<s16>(xci), yp},
                            {c2, yb}, {c2, yb}, {static_cast<s16>(xr), yb}};
    BorderPolyBezierTo(band, 6);
    BorderLineTo(static_cast<s16>(trunc(w)), yb);
    FillUnderGraph(static_cast<unsigned short>(inner.GetWidth()),
                   static_cast<unsigned short>(inner.GetHeight()));
    GraphStandardFrame::End(*this, inner);
}
