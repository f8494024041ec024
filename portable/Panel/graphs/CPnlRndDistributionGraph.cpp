/*
 * Draws a row of bars whose heights blend a bell and a U shape according to one stored dependency
 * value.
 */
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"

#include "Vostrane/Core/draw/CCanvas.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CPnlRndDistributionGraph::CPnlRndDistributionGraph(CPanel* panel, int x, int y)
    : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

void CPnlRndDistributionGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fDistribution = DependencyOr(0, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlRndDistributionGraph::Draw()
{
    CLocalRect inner = GetRect();
    // Counted from the outer width: 35 / 2 - 1 = 16 bars, which at a pitch of 2 and a width of 3
    // fill the 33 inner columns.
    const int bars = inner.GetWidth() / 2 - 1;
    fGraphGUI.Draw(inner);
    inner.Shrink(1);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&inner, kGraphBackColor);

    const double c = fDistribution / 128.0;
    const int h = inner.GetHeight();
    const int mid = (inner.fLeft + inner.fRight) / 2;
    const int half = (inner.fRight - inner.fLeft) / 2;
    // Avoids dividing by zero below when the area is too narrow.
    if (half == 0)
        return;
    CLocalRect bar(inner.fLeft, inner.fTop, static_cast<s16>(inner.fLeft + 3), inner.fBottom);
    for (int i = 0; i < bars; ++i)
    {
        const auto d = static_cast<float>(static_cast<double>(bar.fLeft + 1 - mid) / half);
        const double d2 = static_cast<double>(d) * d;
        // With d the bar's distance from the middle, c = 0 leaves 1 - d2, the bell, and c = 0.5
        // gives 0.5 for each d, 10 of 20 rows.
        bar.fTop = static_cast<s16>(trunc(inner.fBottom - (c * d2 + (1 - d2) * (1 - c)) * h));
        canvas.DrawFrame(&bar, kGraphSingleLineColor);
        bar.fLeft = static_cast<s16>(bar.fLeft + 2);
        bar.fRight = static_cast<s16>(bar.fRight + 2);
    }
}
