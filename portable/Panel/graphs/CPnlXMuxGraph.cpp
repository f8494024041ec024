/*
 * Keeps the crossfade value between updates and paints the two fade shapes from it. UpdateGraphics
 * reads the dependency, clears the dirty marks and invalidates; Draw works from the stored value
 * and brackets its lines with Begin and End, so they go through the scratch bitmap.
 */
#include "portable/Panel/graphs/CPnlXMuxGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;

CPnlXMuxGraph::CPnlXMuxGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

void CPnlXMuxGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fCrossfade = DependencyOr(0, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlXMuxGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = inner.GetWidth();
    const double h = inner.GetHeight();
    // The fade's left edge, right edge and middle.
    const int a = trunc(w / 6);
    const int b = trunc(w - a);
    const int c = trunc(w * 0.5);
    // For the 32 x 20 inner area a is 5, b 27, c 16, e 11 and d 22.
    const int e = c - a;
    const int d = 2 * e;
    // The crossover's half width.
    const int s = trunc(fCrossfade / 127.0 * (b - a) * 0.5);
    const auto yb = static_cast<s16>(trunc(h - 1));
    const auto at = [](int v) { return static_cast<s16>(v); };

    // At crossfade 127 s is 11, so the inner flanks run from column 5 to 27, the reference lines.
    MoveTo(at(a - d), yb);
    SingleLineTo(at(a - e + s), 3);
    SingleLineTo(at(c - s), 3);
    SingleLineTo(at(c + s), yb);
    MoveTo(at(c - s), yb);
    SingleLineTo(at(c + s), 3);
    SingleLineTo(at(b + e - s), 3);
    SingleLineTo(at(b + d), yb);
    MoveTo(at(a), 1);
    BackLineTo(at(a), yb);
    MoveTo(at(b), 1);
    BackLineTo(at(b), yb);
    GraphStandardFrame::End(*this, inner);
}
