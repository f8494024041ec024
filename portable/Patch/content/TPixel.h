#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A point in pixels of window or canvas coordinates, x then y, each a signed
// 16-bit value; also serves as an offset (columns, rows).
struct TPixel
{
    NSVostrane::s16 x = 0;
    NSVostrane::s16 y = 0;

    friend constexpr bool operator==(TPixel const&, TPixel const&) = default;
};
