#pragma once

#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

// The waveform of an oscillator with a shape amount: dual sines, DSF waves,
// shaped triangle, double saw, square and pulse, upright and without a
// reference line; any other waveform the blank line. Dependencies: 0 shape
// (0 to 127), 1 waveform.
// 35 x 22; a dependency the layout did not give keeps its field's first
// value.
class CPnlOscCGraph : public CPnlWaveformGraphABC
{
public:
    CPnlOscCGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawWave(NSVostrane::CLocalRect const& rect);
};
