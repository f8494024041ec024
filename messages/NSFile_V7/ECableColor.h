#pragma once

#include <cstdint>

namespace NSFile_V7
{
// A cable colour of the version-7 documents, 0..6.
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
} // namespace NSFile_V7
