#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/SLedInfo.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Modules/SParamInfo.h"

// The constant description of one module type. All tables are static and
// outlive every user; a table pointer is null when its count is 0.
struct SModuleInfo
{
    NSVostrane::u32 type;                 // the type id, 1..208 (only the low byte is used)
    SParamInfo const* params;             // [paramCount]
    NSVostrane::u8 const* editOrder;      // [paramCount], every parameter exactly once
    NSVostrane::u8 const* defaults;       // [paramCount], the values of a new module
    SLedInfo const* leds;                 // [ledCount]
    SModuleResourceSpec const* resources; // never null
    NSVostrane::u8 paramCount;            // 0..38
    NSVostrane::u8 inputCount;
    NSVostrane::u8 outputCount;
    NSVostrane::u8 partSelectorCount; // 0 or 1
    NSVostrane::u16 ledCount;
    NSVostrane::u8 keepWhenUnused; // 1: never removed as unused
    NSVostrane::u32 contextMask;   // bit n: the type may be placed in context n
};
