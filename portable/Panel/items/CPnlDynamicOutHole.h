#pragma once

#include "portable/Panel/items/CPnlControlOutHole.h"

// A control connector whose signal rate follows its module's bandwidth.
class CPnlDynamicOutHole : public CPnlControlOutHole
{
public:
    CPnlDynamicOutHole(CPanel* panel, int x, int y);
};
