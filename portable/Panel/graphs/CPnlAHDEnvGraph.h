#pragma once

#include "portable/Panel/graphs/CPnlAHDGraphABC.h"

// The attack/hold/decay envelope, 58 x 28. Dependencies: attack, hold, decay,
// then curve (selects both shapes) and mode when the layout gives five or
// more, else mode alone.
class CPnlAHDEnvGraph : public CPnlAHDGraphABC
{
public:
    CPnlAHDEnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
