#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The transfer curve of the clipping distortion, 34 x 22 pixels: a slope
// through the middle between an upper clip level and, unless the type is 0,
// a lower one; the larger the amount, the steeper the slope and the closer
// the clip levels to the middle. Crossed by a horizontal and a vertical
// reference line through the middle. Dependency 0 is the type (only 0 or
// not 0 counts), 1 the amount (0 to 127).
class CPnlDistAGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlDistAGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fType = 0;
    NSVostrane::u8 fAmount = 0;
};
