/*
 * Feeds five dependencies to the base's envelope drawing with fixed curve shapes; a dependency
 * that was not given leaves its field unchanged.
 */
#include "portable/Panel/graphs/CPnlModEnvGraph.h"

CPnlModEnvGraph::CPnlModEnvGraph(CPanel* panel, int x, int y) : CPnlADSRGraphABC(panel, x, y, 5)
{
    fAttackShape = 1;
    fDecayShape = 0;
    SetSize(61, 28);
}

void CPnlModEnvGraph::ReadDependencies()
{
    fAttack = DependencyOr(0, fAttack);
    fDecay = DependencyOr(1, fDecay);
    fSustain = DependencyOr(2, fSustain);
    fRelease = DependencyOr(3, fRelease);
    fMode = DependencyOr(4, static_cast<NSVostrane::u8>(fMode));
}
