#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"

CPnlNormalFilterGraph::CPnlNormalFilterGraph(CPanel* panel, int x, int y)
    : CPnlFilterGraphABC(panel, x, y, 6)
{
}

void CPnlNormalFilterGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fCutoff = DependencyOr(0, fCutoff);
    fResonance = DependencyOr(1, fResonance);
    // The fallbacks are the raw values that give the constructor's type
    // (low-pass) and slope (12).
    fFilterType = static_cast<NSVostrane::u8>(DependencyOr(2, 0) + 1);
    fLevelDrop = DependencyOr(3, fLevelDrop);
    fSlope = static_cast<NSVostrane::u8>(DependencyOr(4, 0) * 12 + 12);
    fActive = DependencyOr(5, fActive);
    EndUpdate();
}
