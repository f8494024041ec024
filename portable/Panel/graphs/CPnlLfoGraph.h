#pragma once

#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

// The waveform of the main LFO module: sine, dual sines, triangles, square,
// pulse, saw, square-triangle, random steps, over the reference line of its
// output mode. Dependencies: 0 shape (64 is neutral), 1 phase, 2 output
// mode, 3 waveform; a waveform above 10 shows the reference line only.
// 35 x 20; a dependency the layout did not give keeps its field's first
// value.
class CPnlLfoGraph : public CPnlWaveformGraphABC
{
public:
    CPnlLfoGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawWave(NSVostrane::CLocalRect const& rect);
};
