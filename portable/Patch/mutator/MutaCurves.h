#pragma once

#include <cstdint>

// The patch mutator's value curves. A value of a parameter with maximum max
// lies in [0, max + 0.999]; only its integer part reaches the patch. The
// warps bend a value within [0, max + 0.99] by a power whose exponent
// WarpExponent(k) gives: a warp with k and the same warp with -k undo each
// other.

// k + 1 for k >= 0, 1 / (1 - k) below.
double WarpExponent(double k);

// (x / M')^e(c) * M' with M' = max + 0.99, odd about 0 (a negative x gives
// the negative of the warp of -x).
double ApplySingleCurve(double c, double x, int max);

// A warp about the middle of [0, M']: the lower half bent by a, the upper
// half by b (positive exponents crowd values toward the middle).
double ApplyDualCurve(double a, double b, double x, int max);

// The four curves. A negative value asks for a fresh value drawn through the
// curve; a value of 0 or more for a deviation by range (0..0.5) around it,
// drawn uniformly inside the curve's warped window. Each call draws exactly
// one random fraction (MutaRandom::Unit). Results are not limited to the
// value range: the callers bring them back.
// 1: linear.
double ApplyCurve1(std::uint8_t max, double value, double range);
// 2: fresh values crowd toward 0.
double ApplyCurve2(std::uint8_t max, double value, double range);
// 3: fresh values crowd toward the maximum.
double ApplyCurve3(std::uint8_t max, double value, double range);
// 4: fresh values crowd toward the middle.
double ApplyCurve4(std::uint8_t max, double value, double range);

// Curve classes 2, 3 and 4 select their curve; every other class the linear
// one.
double ApplyCurve(int curveClass, std::uint8_t max, double value, double range);
