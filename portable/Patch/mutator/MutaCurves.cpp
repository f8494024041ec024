/*
 * Turns uniform random draws into parameter values, fresh or near an existing one. ApplyCurve
 * picks a curve by class; the linear one computes its result directly, while the others bend a
 * fresh draw with a warp or give Deviate a warp and its inverse. The only state behind them is
 * MutaRandom's sequence, so the order of calls decides which draw each value gets.
 */
#include "portable/Patch/mutator/MutaCurves.h"

#include "portable/Patch/mutator/MutaRandom.h"

#include <cmath>

namespace
{
// The warps span a slightly shorter range than the values do.
double WarpTop(int max)
{
    return max + 0.99;
}

double ValueTop(std::uint8_t max)
{
    return max + 0.999;
}

// A deviation through a pair of opposite warps: the window [value - d,
// value + d] (d = max * range) is taken through the inverse warp, a point
// drawn uniformly in it, and the point taken back.
template <class TWarp> double Deviate(std::uint8_t max, double value, double range, TWarp warp)
{
    const double d = max * range;
    const double lo = warp(false, value - d);
    // The outer warp undoes the inner one, so a draw of 0 gives value - d and a draw of 1 gives
    // value + d. With max 127, range 0.1 and value 64 the result lies between 51.3 and 76.7.
    const double hi = warp(false, value + d);
    return warp(true, lo + (hi - lo) * MutaRandom::Unit());
}
} // namespace

double WarpExponent(double k)
{
    // Opposite arguments give reciprocal exponents, which is what makes the warps inverses: 1.5
    // gives 2.5, and -1.5 gives 1 / 2.5 = 0.4.
    return k >= 0.0 ? k + 1.0 : 1.0 / (1.0 - k);
}

double ApplySingleCurve(double c, double x, int max)
{
    // Deviate's lower end can fall below 0, and std::pow of a negative base with a fractional
    // exponent is not a number; mirroring keeps the base positive.
    if (x < 0.0)
        return -ApplySingleCurve(c, -x, max);
    const double top = WarpTop(max);
    return std::pow(x / top, WarpExponent(c)) * top;
}

double ApplyDualCurve(double a, double b, double x, int max)
{
    const double top = WarpTop(max);
    // y is the signed distance from the middle, -1 at 0 and 1 at top. With max 127 and b = 2, x =
    // 95.9925 gives y = 0.5, f = 1.125 and a result of about 71.99, closer to the middle.
    const double y = (x - top / 2.0) * 2.0 / top;
    double f = 1.0;
    if (y < 0.0)
        f = 1.0 - std::pow(-y, WarpExponent(a));
    else if (y > 0.0)
        f = 1.0 + std::pow(y, WarpExponent(b));
    return 0.5 * f * top;
}

double ApplyCurve1(std::uint8_t max, double value, double range)
{
    const double top = ValueTop(max);
    if (value < 0.0)
        return MutaRandom::Unit() * top;
    // The draw shifted to -0.5..0.5 spans range * top on either side: about 12.8 each way for max
    // 127 and range 0.1.
    return value + 2.0 * range * top * (MutaRandom::Unit() - 0.5);
}

double ApplyCurve2(std::uint8_t max, double value, double range)
{
    // A draw of 0.5 with max 127 lands near 22.6 here; ApplyCurve3 turns the same draw into about
    // 97.
    if (value < 0.0)
        return ApplySingleCurve(1.5, MutaRandom::Unit() * ValueTop(max), max);
    return Deviate(max, value, range,
                   [max](bool forward, double x)
                   { return ApplySingleCurve(forward ? 1.5 : -1.5, x, max); });
}

double ApplyCurve3(std::uint8_t max, double value, double range)
{
    if (value < 0.0)
        return ApplySingleCurve(-1.5, MutaRandom::Unit() * ValueTop(max), max);
    return Deviate(max, value, range,
                   [max](bool forward, double x)
                   { return ApplySingleCurve(forward ? -1.5 : 1.5, x, max); });
}

double ApplyCurve4(std::uint8_t max, double value, double range)
{
    if (value < 0.0)
        return ApplyDualCurve(2.0, 2.0, MutaRandom::Unit() * ValueTop(max), max);
    return Deviate(max, value, range,
                   [max](bool forward, double x)
                   {
                       // Forward cubes the distance from the middle, backward takes its cube root.
                       const double k = forward ? 2.0 : -2.0;
                       return ApplyDualCurve(k, k, x, max);
                   });
}

double ApplyCurve(int curveClass, std::uint8_t max, double value, double range)
{
    if (curveClass == 2)
        return ApplyCurve2(max, value, range);
    if (curveClass == 3)
        return ApplyCurve3(max, value, range);
    if (curveClass == 4)
        return ApplyCurve4(max, value, range);
    return ApplyCurve1(max, value, range);
}
