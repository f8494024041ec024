#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The DSP resources one module of a type needs, or a sum of them. A module has
// B code when its B cycles or its B X, Y or P memory are not zero.
//
// An aggregate: the catalogue initialises one constant record per type with
// the figures in field order.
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

    // Every field, the custom-data size and the further byte included.
    friend bool operator==(SModuleResourceSpec const&, SModuleResourceSpec const&) = default;

    // Field by field, each wrapping at its own width: the cycles, the
    // zero-page memory, the six X, Y and P figures, RAM, Q and R memory. The
    // custom-data size and the further byte describe a type, not a sum, and
    // are left as they are.
    SModuleResourceSpec& operator+=(SModuleResourceSpec const& other);
    SModuleResourceSpec& operator-=(SModuleResourceSpec const& other);

    // Every field becomes 0.
    void Clear();
    // Writes nothing: the figures are shown by the load meters.
    void DebugPrint() const {}
};
