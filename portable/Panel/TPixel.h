#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A point in pixels, x then y, each a signed 16-bit value.
struct TPixel
{
    NSVostrane::s16 x = 0;
    NSVostrane::s16 y = 0;

    friend bool operator==(TPixel const&, TPixel const&) = default;
};
