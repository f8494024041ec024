#pragma once

#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

// The waveform of the small LFO module: sine, triangle, saw or square over
// the reference line of its output mode, any other waveform the blank line.
// Dependencies: 0 waveform, 1 phase, 2 output mode; the shape stays
// neutral.
// 52 x 28; a dependency the layout did not give keeps its field's first
// value.
class CPnlLfoBGraph : public CPnlWaveformGraphABC
{
public:
    CPnlLfoBGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawWave(NSVostrane::CLocalRect const& rect);
};
