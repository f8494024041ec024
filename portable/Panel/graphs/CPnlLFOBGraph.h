#pragma once

#include "portable/Panel/graphs/CPnlLFOGraphABC.h"

// One period of a pulse. Dependencies: phase, pulse width.
class CPnlLFOBGraph : public CPnlLFOGraphABC
{
public:
    CPnlLFOBGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
