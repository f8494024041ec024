#pragma once

#include <algorithm>

namespace NSFile_V1
{
// The value limited to low..high, as an unsigned byte: the setters of the
// version-1 records take numbers of any size (the text reader hands them
// over unchecked) and keep what fits their fields.
constexpr unsigned char LimitByte(int value, int low, int high)
{
    return static_cast<unsigned char>(std::clamp(value, low, high));
}
} // namespace NSFile_V1
