#pragma once

#include "portable/Panel/graphs/CPnlADGraphABC.h"

// The decay envelope, 31 x 22: a vertical attack, an exponential decay over
// the width. Dependencies: decay, mode.
class CPnlDEnvGraph : public CPnlADGraphABC
{
public:
    CPnlDEnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
