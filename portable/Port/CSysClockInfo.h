#pragma once

#include <cstdint>

// Whether the instrument runs on its own clock, and the rate in beats per
// minute. Fields without rules of their own: users read and set them directly.
class CSysClockInfo
{
public:
    // Held in 32 bits as the clock message carries it: 1 internal, 0 external.
    std::uint32_t fInternalClock = 1;
    std::uint16_t fRate = 120;
};
