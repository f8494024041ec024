/*
 * Copies the panel's envelope values into the fields the base class draws from; a missing time,
 * level or mode leaves its field as it was.
 */
#include "portable/Panel/graphs/CPnlADSRGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlADSRGraph::CPnlADSRGraph(CPanel* panel, int x, int y) : CPnlADSRGraphABC(panel, x, y, 6)
{
    SetSize(61, 28);
}

void CPnlADSRGraph::ReadDependencies()
{
    fAttack = DependencyOr(0, fAttack);
    fDecay = DependencyOr(1, fDecay);
    fSustain = DependencyOr(2, fSustain);
    fRelease = DependencyOr(3, fRelease);
    // One curve value sets both shapes; kNoCurve is passed when there is none.
    CEnvelopeFrame::ApplyCurve(DependencyOr(4, CEnvelopeFrame::kNoCurve), fAttackShape,
                               fDecayShape);
    fMode = DependencyOr(5, static_cast<NSVostrane::u8>(fMode));
}
