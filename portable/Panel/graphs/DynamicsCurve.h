#pragma once

class CPnlGraphABC;

// What the compressor and expander graphs share: on the inner area of
// w x h pixels, the 1:1 diagonal as a reference line and the transfer curve
// through the threshold point, with the slope `below` left of it and
// `above` right of it (1 is 1:1). The threshold runs from 0 (left edge) to
// 127 (right edge). Draws into the scratch bitmap; the caller frames and
// copies.
namespace DynamicsCurve
{
void Draw(CPnlGraphABC& graph, int w, int h, int threshold, double below, double above);
} // namespace DynamicsCurve
