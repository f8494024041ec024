#pragma once

#include <cstdint>

namespace NSPlatform
{

// The width in pixels of a window's frame on each side of its content area
// (the title bar is in `top`).
struct SFrameWidths
{
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    bool operator==(const SFrameWidths&) const = default;
};

} // namespace NSPlatform
