/*
 * Shows a probability as a number of vertical strokes on a base line, each stroke appearing once
 * the stored value exceeds its entry in a fixed table.
 */
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"

#include "Vostrane/Core/draw/CCanvas.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

constexpr int kThresholds[CPnlRndTrigGraph::kStrokes] = {120, 96, 24, 60, 36, 0, 72, 108, 48, 84};

} // namespace

CPnlRndTrigGraph::CPnlRndTrigGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(kWidth, kHeight);
}

int CPnlRndTrigGraph::Threshold(int k)
{
    // Outside the table the answer is 255, which no u8 probability can exceed, so such a stroke
    // would never show.
    return k >= 0 && k < kStrokes ? kThresholds[k] : 255;
}

void CPnlRndTrigGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fProbability = DependencyOr(0, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlRndTrigGraph::Draw()
{
    CLocalRect inner = GetRect();
    fGraphGUI.Draw(inner);
    inner.Shrink(1);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&inner, kGraphBackColor);
    const auto bottom = static_cast<s16>(inner.fBottom - 1);
    canvas.DrawHorizontalLine(inner.fLeft, bottom, static_cast<s16>(inner.fRight - 1),
                              kGraphSingleLineColor);
    // The comparison is strict, so 0 shows no stroke. A probability of 64 exceeds 0, 24, 36, 48
    // and 60 and shows five, at columns 10, 4, 8, 16 and 6.
    for (int k = 0; k < kStrokes; ++k)
        if (fProbability > kThresholds[k])
            canvas.DrawVerticalLine(static_cast<s16>(inner.fLeft + 2 * k),
                                    static_cast<s16>(inner.fTop + 1), bottom,
                                    kGraphSingleLineColor);
}
