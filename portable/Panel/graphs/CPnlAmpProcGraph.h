#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The amplifier processor's two gain lines, 56 x 24 pixels: from a pivot on
// the middle row, a slope to the left and one to the right, each as steep as
// its level is far from 64; both run past the area's edges. At 64 and 64
// only one horizontal line shows. Dependency 0 is the left level, 1 the
// pivot (0 to 127 across the width), 2 the right level; 64 each until read.
class CPnlAmpProcGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 56;
    static constexpr NSVostrane::s16 kHeight = 24;

    CPnlAmpProcGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fLeft = 64;
    NSVostrane::u8 fPivot = 64;
    NSVostrane::u8 fRight = 64;
};
