#pragma once

#include "portable/Panel/items/CPnlControlInHole.h"

// A control connector whose signal rate follows its module's bandwidth.
class CPnlDynamicInHole : public CPnlControlInHole
{
public:
    CPnlDynamicInHole(CPanel* panel, int x, int y);
};
