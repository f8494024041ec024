#pragma once

#include "portable/Panel/graphs/CPnlFilterGraphABC.h"

// The small response of a one-pole low- or high-pass filter: the pass band
// at row 6, no resonance, a flank as steep as the slope from the cutoff, the
// slope in the top-right corner. Dependencies 0 cutoff, 1 active, 2 slope
// (value x 6 + 6 dB; 6 without it). The filter type comes from the
// constructor: low-pass and high-pass draw, any other type shows the back
// line and the text only. 32 x 22 pixels.
class CPnlSmallFilterGraph : public CPnlFilterGraphABC
{
public:
    static constexpr NSVostrane::s16 kSmallWidth = 32;
    static constexpr NSVostrane::s16 kSmallHeight = 22;

    CPnlSmallFilterGraph(CPanel* panel, int x, int y, ETypes type);

    void Draw() override;
    void UpdateGraphics() override;
};
