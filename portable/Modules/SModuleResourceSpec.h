#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The DSP resources one module of a type needs, or a sum of them. A module has
// B code when its B cycles or its B X, Y or P memory are not zero.
struct SModuleResourceSpec
{
    NSVostrane::u16 aCycles;
    NSVostrane::u16 bCycles;
    NSVostrane::u8 zeroPage;
    NSVostrane::u8 customDataSize; // bytes of custom data a module of the type carries
    NSVostrane::u8 further;        // 1 only for the MIDI automation type; never summed
    NSVostrane::u16 aX;
    NSVostrane::u16 aY;
    NSVostrane::u16 aP;
    NSVostrane::u16 bX;
    NSVostrane::u16 bY;
    NSVostrane::u16 bP;
    NSVostrane::u32 ram;
    NSVostrane::u32 q;
    NSVostrane::u32 r;
};
