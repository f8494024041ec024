#pragma once

#include "portable/Panel/graphs/CPnlLFOGraphABC.h"

// One period of the waveform a dependency selects, square pulses.
// Dependencies: phase, waveform (the value selects sine, triangle, rising
// saw, falling saw, pulse from 0 on).
class CPnlLFOAGraph : public CPnlLFOGraphABC
{
public:
    CPnlLFOAGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
