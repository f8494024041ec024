#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The gain curve of the low and high shelves of the two-band equaliser, 52 x 28 pixels, outlined
// and filled below, over the 0 dB line. Dependency 0 is the low gain, 1 the high gain; 64 (0 dB)
// until read.
class CPnlEqHiLoGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kHeight = 28;

    CPnlEqHiLoGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fLow = 64;
    NSVostrane::u8 fHigh = 64;
};
