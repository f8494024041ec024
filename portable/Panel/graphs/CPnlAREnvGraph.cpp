/*
 * Draws an attack and release envelope with the four-stage base class by neutralising the other
 * two stages.
 */
#include "portable/Panel/graphs/CPnlAREnvGraph.h"

CPnlAREnvGraph::CPnlAREnvGraph(CPanel* panel, int x, int y) : CPnlADSRGraphABC(panel, x, y, 5)
{
    // ReadDependencies leaves both alone: decay 0 has no width, and sustain 127 lies on the peak
    // row.
    fDecay = 0;
    fSustain = 127;
    SetSize(45, 24);
}

void CPnlAREnvGraph::ReadDependencies()
{
    fAttack = DependencyOr(0, fAttack);
    fRelease = DependencyOr(1, fRelease);
    fAttackShape = DependencyOr(2, static_cast<NSVostrane::u8>(fAttackShape));
    fDecayShape = DependencyOr(3, static_cast<NSVostrane::u8>(fDecayShape));
    fMode = DependencyOr(4, static_cast<NSVostrane::u8>(fMode));
}
