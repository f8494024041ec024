/*
 * Sets the size and fills the fields its base class draws from. The base calls ReadDependencies
 * from UpdateGraphics and then clears the flags and invalidates, so neither is done here.
 */
#include "portable/Panel/graphs/CPnlADEnvGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlADEnvGraph::CPnlADEnvGraph(CPanel* panel, int x, int y) : CPnlADGraphABC(panel, x, y, 2)
{
    SetSize(45, 24);
}

void CPnlADEnvGraph::ReadDependencies()
{
    fAttack = DependencyOr(0, fAttack);
    fDecay = DependencyOr(1, fDecay);
    CEnvelopeFrame::ApplyCurve(DependencyOr(2, CEnvelopeFrame::kNoCurve), fAttackShape,
                               fDecayShape);
    fHold = DependencyOr(3, fHold) != 0 ? 1 : 0;
    fMode = DependencyOr(4, static_cast<NSVostrane::u8>(fMode));
}
