#pragma once

#include <cstdint>

namespace NSFile_V11
{
// A cable colour, 0..6: one for each of the seven colour flags of the patch
// header. Audio cables are 0, control 1, logic 2, logic at audio rate 3;
// 6 marks a chain that no output feeds.
enum ECableColor : std::int32_t
{
    kCableColor0 = 0,
    kCableColor1 = 1,
    kCableColor2 = 2,
    kCableColor3 = 3,
    kCableColor4 = 4,
    kCableColor5 = 5,
    kCableColor6 = 6
};
} // namespace NSFile_V11
