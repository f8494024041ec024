/*
 * Plots a shaping function column by column over a centred cross, with the function supplied by
 * the caller.
 */
#include "portable/Panel/graphs/PowerShaperCurve.h"

#include "portable/Panel/graphs/CPnlGraphABC.h"

#include <algorithm>
#include <cmath>

using NSVostrane::s16;

namespace PowerShaperCurve
{

double SignedPower(double u, int n)
{
    // The power is taken of the magnitude and the sign put back, so even orders stay
    // point-symmetric: u -2 with n 2 gives -4.
    const double magnitude = std::pow(std::fabs(u), n);
    return u < 0 ? -magnitude : magnitude;
}

void Draw(CPnlGraphABC& graph, int w, int h, std::function<double(double u)> const& halfHeights)
{
    const int ym = h / 2;
    const int xm = w / 2;
    graph.MoveTo(0, static_cast<s16>(ym));
    graph.BackLineTo(static_cast<s16>(w), static_cast<s16>(ym));
    graph.MoveTo(static_cast<s16>(xm), 0);
    graph.BackLineTo(static_cast<s16>(xm), static_cast<s16>(h));
    // A width of 0 or 1 would divide by zero below.
    if (xm == 0)
        return;
    for (int x = 0; x < w - 1; ++x)
    {
        const double u = 2.0 * (x - xm) / xm;
        // trunc holds huge values (high orders) to the 16-bit range first.
        const int y = std::clamp(CPnlGraphABC::trunc(halfHeights(u) * ym + ym + 1), -1, h + 1);
        // With h 20, the limits -1 and 21 become rows 21 and -1.
        const auto row = static_cast<s16>(h - y);
        if (x == 0)
            graph.MoveTo(static_cast<s16>(x), row);
        else
            graph.SingleLineTo(static_cast<s16>(x), row);
    }
}

} // namespace PowerShaperCurve
