#pragma once

#include <cstdint>

// What the patch's bubble input does once a bubble is applied: run the
// application's set-up pass, so that every window re-reads the model, or not.
// The patch's own outputs and document loading force it; the synth's router
// forces it for data the editor asked for and not for changes the instrument
// sends on its own.
enum EForceSetupPreference : std::int32_t
{
    kForceSetup = 0,
    kNoForceSetup = 1
};
