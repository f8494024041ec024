#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <functional>

class CPnlGraphABC;

// What the shaper and the saturation graphs share: on the inner area of
// w x h pixels, reference lines through (w / 2, h / 2), then one point per
// column x from 0 to w - 2 at the input U = 2 (x - w/2) / (w/2), -2 to 2.
// The curve gives the row offset from the middle in half-heights; the row is
// held to -1 .. h + 1 before it is mirrored (h - row), so a curve of any
// steepness stays a few pixels past the edge. Draws into the scratch
// bitmap; the caller frames and copies.
namespace PowerShaperCurve
{
// |u|^n with the sign of u, for any n: never a conversion out of range.
double SignedPower(double u, int n);
void Draw(CPnlGraphABC& graph, int w, int h, std::function<double(double u)> const& halfHeights);
} // namespace PowerShaperCurve
