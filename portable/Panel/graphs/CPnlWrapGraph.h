#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The transfer curve of the wrapper, 34 x 22 pixels: a line of slope gain
// through the middle that folds back each time it reaches the top or the
// bottom, point-symmetric about the middle, crossed by reference lines
// through it. Dependency 0 gives the gain, value x 0.125 + 1: one straight
// line at 0, one more fold every 8 steps.
class CPnlWrapGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlWrapGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    // The right-hand segment from (x, y) to (x2, y2) about the centre column
    // ax, and its mirror image through the centre on the left.
    void DrawFold(double ax, double hm, double x, double y, double x2, double y2);

    double fGain = 1.0;
};
