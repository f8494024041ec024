#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One input of one module type in a class of corresponding inputs of the
// replacement table. The amount parameter sets how strongly the input acts
// (a channel level, a modulation amount); the on parameter switches it on or
// off. kNone marks a field the input does not have.
struct CInput
{
    static constexpr NSVostrane::u8 kNone = 255;

    NSVostrane::u8 fType = kNone;
    NSVostrane::u8 fIndex = kNone;
    NSVostrane::u8 fAmount = kNone;
    NSVostrane::u8 fOn = kNone;

    friend constexpr bool operator==(CInput const&, CInput const&) = default;
};
