#pragma once

#include "portable/Port/CVelorixQ5.h"

// The Velorix Q5V: a Velorix Q5 whose modulation wheels act on every slot.
class CVelorixQ5V final : public CVelorixQ5
{
public:
    explicit CVelorixQ5V(CSynthPort& port) : CVelorixQ5(port) {}
    ~CVelorixQ5V() override = default;

    bool HasGlobalModulationWheels() const override { return true; }
};
