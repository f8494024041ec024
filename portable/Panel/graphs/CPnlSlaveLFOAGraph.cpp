/*
 * Reads rate, phase and waveform for the inherited LFO drawing.
 */
#include "portable/Panel/graphs/CPnlSlaveLFOAGraph.h"

#include <cmath>

CPnlSlaveLFOAGraph::CPnlSlaveLFOAGraph(CPanel* panel, int x, int y)
    : CPnlLFOGraphABC(panel, x, y, 3)
{
    fPulseWidth = 64;
}

void CPnlSlaveLFOAGraph::ReadDependencies()
{
    // 0.693 is about ln 2, so 12 steps double fCycles: 64 gives 1, 76 about 2.
    if (GetDependencyCount() > 0)
        fCycles = std::exp((GetDependencyValue(0) - 64) / 12.0f * 0.693f);
    ReadPhase(1);
    if (GetDependencyCount() > 2)
        fWaveform = static_cast<NSVostrane::u8>(GetDependencyValue(2) + 1);
}
