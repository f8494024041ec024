#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The transfer curve of the saturation, 34 x 22 pixels: a straight line at
// amount 0; toward amount 127 it bends toward +-1 at |U| = 1 and stays flat
// beyond, the bend the sharper the higher the order. Crossed by reference
// lines through the middle; points are held to rows -1 to h + 1 of the
// inner area before they are mirrored. Dependency 0 is the amount, 1 the
// order (both 0 to 127); 64 and 0 until read.
class CPnlSaturateGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlSaturateGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fOrder = 0;
    NSVostrane::u8 fAmount = 64;
};
