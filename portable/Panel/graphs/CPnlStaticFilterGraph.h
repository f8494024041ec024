#pragma once

#include "portable/Panel/graphs/CPnlFilterGraphABC.h"

// The response of a filter of fixed 12 dB slope: dependencies 0 cutoff, 1
// resonance, 2 filter type (value + 1: low-, band-, high-pass, band stop),
// 3 level-drop factor, 4 active. The low-pass knee follows the slope.
class CPnlStaticFilterGraph : public CPnlFilterGraphABC
{
public:
    CPnlStaticFilterGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
};
