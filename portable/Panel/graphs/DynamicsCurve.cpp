/*
 * Plots a two-segment level curve over a diagonal, working in pixels from the bottom-left corner
 * and flipping to bitmap rows when a point is drawn.
 */
#include "portable/Panel/graphs/DynamicsCurve.h"

#include "portable/Panel/graphs/CPnlGraphABC.h"

using NSVostrane::s16;

namespace DynamicsCurve
{

void Draw(CPnlGraphABC& graph, int w, int h, int threshold, double below, double above)
{
    const int bottom = h - 1;
    const int right = w - 1;
    graph.MoveTo(0, static_cast<s16>(bottom));
    graph.BackLineTo(static_cast<s16>(right), static_cast<s16>(bottom - right));
    // Input and output as pixels from the bottom-left corner.
    const double knee = threshold * right / 127.0;
    // Both ends are measured from the knee, so the segments meet there. With knee 10 and below 2,
    // start is -10, ten rows under the bottom.
    const double start = knee - knee * below;
    const double end = knee + (right - knee) * above;
    graph.MoveTo(0, static_cast<s16>(CPnlGraphABC::round(bottom - start)));
    graph.SingleLineTo(static_cast<s16>(CPnlGraphABC::round(knee)),
                       static_cast<s16>(CPnlGraphABC::round(bottom - knee)));
    graph.SingleLineTo(static_cast<s16>(right),
                       static_cast<s16>(CPnlGraphABC::round(bottom - end)));
}

} // namespace DynamicsCurve
