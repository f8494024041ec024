#pragma once

#include "portable/Port/CVelorixQ5.h"

// The Korvet: the Velorix Q5's slots and banks.
class CKorvet final : public CVelorixQ5
{
public:
    explicit CKorvet(CSynthPort& port) : CVelorixQ5(port) {}
    ~CKorvet() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
