#pragma once

#include "portable/Panel/graphs/CPnlADGraphABC.h"

// The attack/decay envelope, 45 x 24. Dependencies: attack, decay, curve
// (selects both shapes), hold (held when not 0), mode.
class CPnlADEnvGraph : public CPnlADGraphABC
{
public:
    CPnlADEnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
