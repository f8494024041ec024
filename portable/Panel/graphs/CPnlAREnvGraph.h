#pragma once

#include "portable/Panel/graphs/CPnlADSRGraphABC.h"

// The attack/release envelope, 45 x 24: no decay, full sustain. Dependencies:
// attack, release, attack shape and release shape (the shape codes as they
// come), mode.
class CPnlAREnvGraph : public CPnlADSRGraphABC
{
public:
    CPnlAREnvGraph(CPanel* panel, int x, int y);

protected:
    void ReadDependencies() override;
};
