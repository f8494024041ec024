#pragma once

#include "portable/Port/CSynth.h"

// The Minnel: one slot and one patch bank.
class CMinnel final : public CSynth
{
public:
    explicit CMinnel(CSynthPort& port) : CSynth(port, 1, 1, 0) {}
    ~CMinnel() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
