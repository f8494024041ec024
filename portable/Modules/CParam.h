#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One parameter of one module type in a class of corresponding parameters
// of the replacement table.
struct CParam
{
    static constexpr NSVostrane::u8 kNone = 255;

    NSVostrane::u8 fType = kNone;
    NSVostrane::u8 fIndex = kNone;

    friend constexpr bool operator==(CParam const&, CParam const&) = default;
};
