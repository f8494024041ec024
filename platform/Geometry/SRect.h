#pragma once

#include <cstdint>

namespace NSPlatform
{

// A rectangle in the form the platform's drawing, window and control services
// take it: edges in the order top, left, bottom, right; the right and bottom
// edges lie one past the last pixel. Units are pixels of whatever coordinate
// system the caller works in.
struct SRect
{
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;

    bool operator==(const SRect&) const = default;
};

} // namespace NSPlatform
