/*
 * Fixes the base's waveform to the pulse and feeds it phase and width.
 */
#include "portable/Panel/graphs/CPnlLFOBGraph.h"

CPnlLFOBGraph::CPnlLFOBGraph(CPanel* panel, int x, int y) : CPnlLFOGraphABC(panel, x, y, 2)
{
    fCycles = 1.0f;
    fWaveform = 5;
}

void CPnlLFOBGraph::ReadDependencies()
{
    ReadPhase(0);
    fPulseWidth = DependencyOr(1, fPulseWidth);
}
