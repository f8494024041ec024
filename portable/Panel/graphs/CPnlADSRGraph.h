#pragma once

#include "portable/Panel/graphs/CPnlADSRGraphABC.h"

// The ADSR envelope, 61 x 28. Dependencies: attack, decay, sustain,
// release, curve (selects both shapes), mode.
class CPnlADSRGraph : public CPnlADSRGraphABC
{
public:
    CPnlADSRGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
