#pragma once

#include "portable/Panel/graphs/CPnlLFOGraphABC.h"

// The waveform a dependency selects over as many periods as the rate says:
// 1 at 64, doubling every 12 steps above. Dependencies: rate, phase,
// waveform (as on CPnlLFOAGraph).
class CPnlSlaveLFOAGraph : public CPnlLFOGraphABC
{
public:
    CPnlSlaveLFOAGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
