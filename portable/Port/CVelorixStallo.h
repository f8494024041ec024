#pragma once

#include "portable/Port/CVelorix.h"

// The Velorix Stallo: the Velorix's slots and banks.
class CVelorixStallo final : public CVelorix
{
public:
    explicit CVelorixStallo(CSynthPort& port) : CVelorix(port) {}
    ~CVelorixStallo() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
