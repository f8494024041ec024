#pragma once

#include "portable/Port/CSynth.h"

// The Turvik: one slot and no flash banks.
class CTurvik final : public CSynth
{
public:
    explicit CTurvik(CSynthPort& port) : CSynth(port, 1, 0, 0) {}
    ~CTurvik() override = default;

    bool HasGlobalModulationWheels() const override { return false; }
};
