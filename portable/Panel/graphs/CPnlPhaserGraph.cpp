/*
 * Reads four dependencies into inherited fields and leaves the drawing to the base class.
 */
#include "portable/Panel/graphs/CPnlPhaserGraph.h"

CPnlPhaserGraph::CPnlPhaserGraph(CPanel* panel, int x, int y) : CPnlFeedbackFlt(panel, x, y, 4) {}

void CPnlPhaserGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    // Each field is its own fallback.
    fSpacing = DependencyOr(0, fSpacing);
    fFeedback = DependencyOr(1, fFeedback);
    fTeethCount = DependencyOr(2, fTeethCount);
    fMode = DependencyOr(3, fMode);
    EndUpdate();
}
