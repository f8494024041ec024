#pragma once

#include "portable/Panel/items/CPnlVUMeterABC.h"

// The "MiniVU" peak meter of 7 by 16 pixels: a red clip block over four
// yellow and seven green rows. Its value holds the level n in bits 0 to 3
// (the bottom n green and yellow rows light), a hold mark in bits 4 and 5
// (the upper two yellow rows light) and a clip mark in bit 6 (as does
// n >= 12).
class CPnlPeakMeter : public CPnlVUMeterABC
{
public:
    static constexpr int kWidth = 7;
    static constexpr int kHeight = 16;

    CPnlPeakMeter(CPanel* panel, int x, int y, unsigned short group);

    void Draw() override;
};
