/*
 * Plots a folding curve, steeper with a higher gain, through the centre of two crossing axes.
 * UpdateGraphics() turns dependency 0 into the gain. Draw() then walks outwards from the centre,
 * fold by fold, and hands each straight piece to DrawFold(), which paints it on both sides.
 */
#include "portable/Panel/graphs/CPnlWrapGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

using NSVostrane::s16;
using NSVostrane::u8;

CPnlWrapGraph::CPnlWrapGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

void CPnlWrapGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fGain = DependencyOr(0, 0) * 0.125 + 1.0;
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlWrapGraph::Draw()
{
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    const double w = GetRect().GetWidth();
    const double h = GetRect().GetHeight();
    const double wi = w - 2;
    const double hi = h - 2;
    const auto middleRow = static_cast<s16>(trunc(hi / 2));
    const auto middleColumn = static_cast<s16>(trunc(wi / 2));
    MoveTo(0, middleRow);
    BackLineTo(static_cast<s16>(trunc(wi)), middleRow);
    MoveTo(middleColumn, 0);
    BackLineTo(middleColumn, static_cast<s16>(trunc(hi)));

    const double hm = h - 3;
    const double ay = hm * 0.5;
    const double ax = (w - 3) * 0.5;
    const double k = fGain;
    // At this width k folds reach exactly from the centre to the edge at ax.
    const auto dx = static_cast<float>(ax / k);
    // The gain runs from 1 to 16.875: whole folds, then what is left of one.
    const auto n = static_cast<u8>(k);
    double x = 0;
    double y = ay;
    for (int i = 1; i <= n; ++i)
    {
        const double x2 = x + dx;
        // Four folds make a cycle: up to the top, down to the middle, down to the bottom, up to
        // the middle.
        const double y2 = (i % 4 == 0 || i % 4 == 1) ? y - ay : y + ay;
        DrawFold(ax, hm, x, y, x2, y2);
        x = x2;
        y = y2;
    }
    const double fraction = k - n;
    const auto xe = static_cast<float>(x + dx * fraction);
    // The rest goes the way fold n + 1 would: a gain of 2.5 draws two folds and then half of the
    // third, downwards.
    const double ye = (n % 4 == 0 || n % 4 == 3) ? y - ay * fraction : y + ay * fraction;
    DrawFold(ax, hm, x, y, xe, ye);
    GraphStandardFrame::End(*this, inner);
}

void CPnlWrapGraph::DrawFold(double ax, double hm, double x, double y, double x2, double y2)
{
    // The second line is the first turned half a circle about the centre; each needs its own
    // MoveTo() because the pen jumps between the sides.
    MoveTo(static_cast<s16>(round(ax + x)), static_cast<s16>(round(y)));
    SingleLineTo(static_cast<s16>(round(ax + x2)), static_cast<s16>(round(y2)));
    MoveTo(static_cast<s16>(round(ax - x)), static_cast<s16>(trunc(hm - round(y))));
    SingleLineTo(static_cast<s16>(round(ax - x2)), static_cast<s16>(trunc(hm - round(y2))));
}
