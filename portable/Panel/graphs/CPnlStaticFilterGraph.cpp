/*
 * Copies five dependencies into the inherited filter fields whenever an update was requested or
 * one of them changed, and leaves the drawing to the base class.
 */
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"

CPnlStaticFilterGraph::CPnlStaticFilterGraph(CPanel* panel, int x, int y)
    : CPnlFilterGraphABC(panel, x, y, 5)
{
}

void CPnlStaticFilterGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fCutoff = DependencyOr(0, fCutoff);
    fResonance = DependencyOr(1, fResonance);
    // The fallback is the raw value that gives the constructor's low-pass.
    fFilterType = static_cast<NSVostrane::u8>(DependencyOr(2, 0) + 1);
    fLevelDrop = DependencyOr(3, fLevelDrop);
    fActive = DependencyOr(4, fActive);
    // No dependency carries the slope, so each update sets it here.
    fSlope = 12;
    EndUpdate();
}
