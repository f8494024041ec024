#pragma once

#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

// The waveform of the sine-shaping oscillator: dual sines, DSF waves, shaped
// triangle and pulse, upright and without a reference line; any other
// waveform the blank line. Dependencies: 0 shape (0 to 127), 1 waveform.
// 38 x 22; a dependency the layout did not give keeps its field's first
// value.
class CPnlOscSinShapeGraph : public CPnlWaveformGraphABC
{
public:
    CPnlOscSinShapeGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawWave(NSVostrane::CLocalRect const& rect);
};
