#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The gain curve of the three-band equaliser's low and high shelves and the mid bell between them;
// a mid band near either end pulls that corner along, 52 x 28 pixels, outlined and filled below,
// over the 0 dB line. Dependency 0 is the low gain, 1 the mid gain, 2 the mid frequency, 3 the high
// gain; 64 each until read.
class CPnlEqHiMidLoGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kHeight = 28;

    CPnlEqHiMidLoGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fLow = 64;
    NSVostrane::u8 fMid = 64;
    NSVostrane::u8 fMidFrequency = 64;
    NSVostrane::u8 fHigh = 64;
};
