/*
 * Feeds phase and waveform to the base's drawing.
 */
#include "portable/Panel/graphs/CPnlLFOAGraph.h"

CPnlLFOAGraph::CPnlLFOAGraph(CPanel* panel, int x, int y) : CPnlLFOGraphABC(panel, x, y, 2)
{
    fPulseWidth = 64;
    fCycles = 1.0f;
}

void CPnlLFOAGraph::ReadDependencies()
{
    ReadPhase(0);
    // Adding 1 skips waveform 0, the flat line.
    if (GetDependencyCount() > 1)
        fWaveform = static_cast<NSVostrane::u8>(GetDependencyValue(1) + 1);
}
