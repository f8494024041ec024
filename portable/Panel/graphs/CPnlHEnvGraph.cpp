/*
 * Feeds hold and mode to the base's drawing, with attack and decay fixed at zero so both edges are
 * vertical.
 */
#include "portable/Panel/graphs/CPnlHEnvGraph.h"

CPnlHEnvGraph::CPnlHEnvGraph(CPanel* panel, int x, int y) : CPnlAHDGraphABC(panel, x, y, 1)
{
    fAttack = 0;
    fDecay = 0;
    fAttackShape = 2;
    fDecayShape = 0;
    SetSize(31, 22);
}

void CPnlHEnvGraph::ReadDependencies()
{
    fHold = DependencyOr(0, fHold);
    fMode = DependencyOr(1, static_cast<NSVostrane::u8>(fMode));
}
