#pragma once

#include "portable/Port/CSynth.h"

// The Velorix: four slots, nine patch banks, no performance banks.
class CVelorix : public CSynth
{
public:
    explicit CVelorix(CSynthPort& port) : CSynth(port, 4, 9, 0) {}
    ~CVelorix() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
