#pragma once

#include "portable/Panel/graphs/CPnlADSRGraphABC.h"

// The modulation envelope, 61 x 28: straight attack, exponential decay and
// release. Dependencies: attack, decay, sustain, release, mode.
class CPnlModEnvGraph : public CPnlADSRGraphABC
{
public:
    CPnlModEnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
