#pragma once

#include <cstdint>

namespace NSPlatform
{

// A point in the form the platform's services take it: vertical coordinate
// first, then horizontal, in pixels.
struct SPoint
{
    std::int16_t v = 0;
    std::int16_t h = 0;

    bool operator==(const SPoint&) const = default;
};

} // namespace NSPlatform
