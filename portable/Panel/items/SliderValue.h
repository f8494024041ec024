#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <algorithm>

// The value of a click on a slider's body.
namespace SliderValue
{

// clip(truncate(-127 / (bottom - top) x (y - top) + 127), 0, 127), taken as
// 16 bits before clipping: top gives 127, bottom 0.
inline NSVostrane::u8 ValueFromCoord(int y, int top, int bottom)
{
    const auto v =
        static_cast<NSVostrane::s16>(static_cast<int>(-127.0 / (bottom - top) * (y - top) + 127.0));
    return static_cast<NSVostrane::u8>(std::clamp<int>(v, 0, 127));
}

// A jump never asks for more than the parameter's maximum.
inline NSVostrane::u8 InRange(int v, NSVostrane::u8 max)
{
    return static_cast<NSVostrane::u8>(std::clamp<int>(v, 0, max));
}

} // namespace SliderValue
