#pragma once

#include "portable/Panel/items/CPnlLed.h"

// The "Red" light: like the plain light, it shows nothing and ignores its
// values, so it names no image (nothing would read one).
class CPnlRedLed : public CPnlLed
{
public:
    CPnlRedLed(CPanel* panel, int x, int y, unsigned short group);
};
