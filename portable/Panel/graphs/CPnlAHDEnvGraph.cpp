/*
 * Gathers the values of the attack, hold and decay envelope and leaves the drawing to the base
 * class.
 */
#include "portable/Panel/graphs/CPnlAHDEnvGraph.h"

#include "portable/Panel/graphs/CEnvelopeFrame.h"

CPnlAHDEnvGraph::CPnlAHDEnvGraph(CPanel* panel, int x, int y) : CPnlAHDGraphABC(panel, x, y, 3)
{
    fAttack = 0;
    fHold = 0;
    fDecay = 0;
    fAttackShape = 1;
    SetSize(58, 28);
}

void CPnlAHDEnvGraph::ReadDependencies()
{
    fAttack = DependencyOr(0, fAttack);
    fHold = DependencyOr(1, fHold);
    fDecay = DependencyOr(2, fDecay);
    // Index 3 has two meanings: with five values it is the curve and the mode follows at 4, with
    // fewer it is the mode itself.
    if (GetDependencyCount() >= 5)
    {
        CEnvelopeFrame::ApplyCurve(GetDependencyValue(3), fAttackShape, fDecayShape);
        fMode = GetDependencyValue(4);
    }
    else
    {
        fMode = DependencyOr(3, static_cast<NSVostrane::u8>(fMode));
    }
}
