#pragma once

#include "platform/draw/EPenMode.h"
#include "platform/draw/SColor.h"

#include <cstdint>

namespace NSPlatform
{

// The drawing settings of a port that can be saved and put back: colours,
// modes and font (number, face bits bold 1 / italic 2 / underline 4, size in
// pixels).
struct SPortState
{
    SColor fore{0, 0, 0};
    SColor back{0xFFFF, 0xFFFF, 0xFFFF};
    EPenMode penMode = EPenMode::kCopy;
    ETextMode textMode = ETextMode::kOr;
    std::int16_t fontNumber = 0;
    std::uint8_t face = 0;
    int size = 12;

    friend bool operator==(const SPortState&, const SPortState&) = default;
};

} // namespace NSPlatform
