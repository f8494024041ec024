#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The transfer curve of the shaper, 34 x 22 pixels: a blend of a straight
// line (amount 0) and the point-symmetric power curve sgn(U) |U|^(order + 2)
// (amount 127), crossed by reference lines through the middle. Points are
// held to rows -1 to h + 1 of the inner area before they are mirrored, so a
// steep part runs just past the edge, whatever the order. Dependency 0 is
// the amount, 1 the order (both 0 to 127); 64 and 0 until read.
class CPnlShapeBGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlShapeBGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fOrder = 0;
    NSVostrane::u8 fAmount = 64;
};
