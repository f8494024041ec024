#pragma once

#include "portable/Panel/items/CPnlPartialIncDecABC.h"

// The harmonic-ratio stepper with a left/right arrow pair, 21 x 11 pixels.
class CPnlPartialLeftRight : public CPnlPartialIncDecABC
{
public:
    CPnlPartialLeftRight(CPanel* panel, int x, int y);
};
