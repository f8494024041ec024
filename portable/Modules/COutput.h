#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One output of one module type in a class of corresponding outputs of the
// replacement table.
struct COutput
{
    static constexpr NSVostrane::u8 kNone = 255;

    NSVostrane::u8 fType = kNone;
    NSVostrane::u8 fIndex = kNone;

    friend constexpr bool operator==(COutput const&, COutput const&) = default;
};
