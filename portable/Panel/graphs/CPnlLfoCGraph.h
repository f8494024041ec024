#pragma once

#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

// The waveform of the shaped LFO module: the normalised shapes (rounded and
// straight triangle-to-saw, cosine and triangle bells), square-triangle and
// square over the reference line of its output mode, any other waveform
// the blank line. Dependencies: 0 waveform, 1 shape (64 is neutral), 2
// phase, 3 output mode.
// 52 x 28; a dependency the layout did not give keeps its field's first
// value.
class CPnlLfoCGraph : public CPnlWaveformGraphABC
{
public:
    CPnlLfoCGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawWave(NSVostrane::CLocalRect const& rect);
};
