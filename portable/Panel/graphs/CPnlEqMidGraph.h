#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The gain curve of the peak equaliser, 52 x 28 pixels, outlined and
// filled below, over the 0 dB line: a bell whose centre follows the
// frequency, its height the gain and its width the width (narrowest at a
// width value of 127, its feet 4 pixels either side of the centre).
// Dependency 0 is the frequency, 1 the gain, 2 the width (kept as
// |value - 127|); 64 each until read.
class CPnlEqMidGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kHeight = 28;

    CPnlEqMidGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fFrequency = 64;
    NSVostrane::u8 fGain = 64;
    NSVostrane::u8 fWidth = 64;
};
