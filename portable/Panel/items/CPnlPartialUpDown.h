#pragma once

#include "portable/Panel/items/CPnlPartialIncDecABC.h"

// The harmonic-ratio stepper with an up/down arrow pair, 11 x 21 pixels.
class CPnlPartialUpDown : public CPnlPartialIncDecABC
{
public:
    CPnlPartialUpDown(CPanel* panel, int x, int y);
};
