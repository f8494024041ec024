#pragma once

#include "portable/Port/CSynth.h"

// The Velorix Q5: four slots, 32 patch banks and 8 performance banks.
class CVelorixQ5 : public CSynth
{
public:
    explicit CVelorixQ5(CSynthPort& port) : CSynth(port, 4, 32, 8) {}
    ~CVelorixQ5() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
