#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// One pixel of a 32-bit bitmap as it lies in memory: the alpha (spare) byte,
// then red, green and blue. Written whole, it sets all four bytes.
class CPixel32
{
public:
    u8 fAlpha = 0;
    u8 fRed = 0;
    u8 fGreen = 0;
    u8 fBlue = 0;

    friend constexpr bool operator==(const CPixel32&, const CPixel32&) = default;
};

static_assert(sizeof(CPixel32) == 4, "a CPixel32 is copied whole into a 32-bit bitmap");

} // namespace NSVostrane
