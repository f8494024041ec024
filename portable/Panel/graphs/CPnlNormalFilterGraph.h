#pragma once

#include "portable/Panel/graphs/CPnlFilterGraphABC.h"

// The response of a multimode filter: dependencies 0 cutoff, 1 resonance,
// 2 filter type (value + 1: low-, band-, high-pass, band stop), 3
// level-drop factor, 4 slope (value x 12 + 12 dB), 5 active. The low-pass
// knee follows the slope.
class CPnlNormalFilterGraph : public CPnlFilterGraphABC
{
public:
    CPnlNormalFilterGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
};
