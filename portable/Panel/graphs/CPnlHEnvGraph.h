#pragma once

#include "portable/Panel/graphs/CPnlAHDGraphABC.h"

// The hold envelope, 31 x 22: a vertical rise, the hold at the peak, a
// vertical fall. Dependencies: hold, mode.
class CPnlHEnvGraph : public CPnlAHDGraphABC
{
public:
    CPnlHEnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
