#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The level scaling of an FM operator, 63 x 24 pixels: from the break point
// on the middle row a curve to each side, falling or rising, linear or
// exponential, as deep as its depth; both reach their full depth only
// outside the area. Dependency 0 is the break point (0 to 99 across the
// width), 1 the left curve, 2 the left depth, 3 the right curve, 4 the right
// depth. Curves: 0 falls linearly, 1 falls exponentially, 2 rises
// exponentially, 3 rises linearly; above 3 acts as 3 on the right and as 2
// on the left. 0 each until read.
class CPnlOperatorGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 63;
    static constexpr NSVostrane::s16 kHeight = 24;

    CPnlOperatorGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fBreakPoint = 0;
    NSVostrane::u8 fLeftCurve = 0;
    NSVostrane::u8 fLeftDepth = 0;
    NSVostrane::u8 fRightCurve = 0;
    NSVostrane::u8 fRightDepth = 0;
};
