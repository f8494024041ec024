#pragma once

#include "portable/Panel/items/CPnlLed.h"

// A mini level meter of 8 by 15 pixels: three segments (green, yellow,
// red from the bottom) for the levels 1 to 3. It draws itself, so it names
// no image, and redraws itself when its level is set.
class CPnlMiniVU : public CPnlLed
{
public:
    CPnlMiniVU(CPanel* panel, int x, int y, unsigned short group);

    void SetColor(ELedColor color) override;
    void Draw() override;

private:
    NSVostrane::s32 fLevel = 0;
};
