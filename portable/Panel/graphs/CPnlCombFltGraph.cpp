/*
 * Refreshes a comb filter's feedback and mode, keeping the old value where none is given, and sets
 * the fixed teeth before EndUpdate.
 */
#include "portable/Panel/graphs/CPnlCombFltGraph.h"

CPnlCombFltGraph::CPnlCombFltGraph(CPanel* panel, int x, int y) : CPnlFeedbackFlt(panel, x, y, 2) {}

void CPnlCombFltGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fFeedback = DependencyOr(0, fFeedback);
    fMode = DependencyOr(1, fMode);
    fTeethCount = 4;
    fSpacing = 120;
    EndUpdate();
}
