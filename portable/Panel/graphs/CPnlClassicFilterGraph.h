#pragma once

#include "portable/Panel/graphs/CPnlFilterGraphABC.h"

// The response of a low-pass filter without level drop and with a fixed
// knee: dependencies 0 cutoff, 1 resonance, 2 slope (value x 6 + 12 dB), 3
// active.
class CPnlClassicFilterGraph : public CPnlFilterGraphABC
{
public:
    CPnlClassicFilterGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
};
