/*
 * Reduces the attack and decay graph to a decay alone: attack and hold stay 0, and the panel gives
 * just decay and mode.
 */
#include "portable/Panel/graphs/CPnlDEnvGraph.h"

CPnlDEnvGraph::CPnlDEnvGraph(CPanel* panel, int x, int y) : CPnlADGraphABC(panel, x, y, 1)
{
    fAttack = 0;
    fAttackShape = 1;
    fDecayShape = 0;
    fHold = 0;
    SetSize(31, 22);
}

void CPnlDEnvGraph::ReadDependencies()
{
    fDecay = DependencyOr(0, fDecay);
    fMode = DependencyOr(1, static_cast<NSVostrane::u8>(fMode));
}
