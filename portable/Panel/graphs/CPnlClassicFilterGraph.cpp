/*
 * Sets up the shared filter graph as a low-pass and refreshes four of its values from the panel,
 * ending with EndUpdate.
 */
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"

CPnlClassicFilterGraph::CPnlClassicFilterGraph(CPanel* panel, int x, int y)
    : CPnlFilterGraphABC(panel, x, y, 4)
{
    // UpdateGraphics does not read these three from the panel.
    fFilterType = kLowPass;
    fLowPassVariant = 1;
    fLevelDrop = 0;
}

void CPnlClassicFilterGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fCutoff = DependencyOr(0, fCutoff);
    fResonance = DependencyOr(1, fResonance);
    // The fallback is the raw value that gives the constructor's slope (12).
    fSlope = static_cast<NSVostrane::u8>(DependencyOr(2, 0) * 6 + 12);
    fActive = DependencyOr(3, fActive);
    EndUpdate();
}
