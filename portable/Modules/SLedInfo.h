#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One named LED of a module type.
struct SLedInfo
{
    char name[8];               // NUL-padded; a name of 8 characters has no terminator
    NSVostrane::u32 group;      // the LED group the instrument reports this LED in
    NSVostrane::u32 assignable; // non-zero: the LED offers the knob-assignment menu
};
