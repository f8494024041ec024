#pragma once

#include <cstdint>

// Counts the values that readers of messages and documents clamped into
// range. Such values are never refused; the count is only kept, nothing
// resets or reads it back in the program (tests do). Main thread only.
class CLimit
{
public:
    static std::uint32_t gLimitCnt;

    // The value, or `max` when it is greater; a clamp adds one to the count.
    static unsigned char Clamp(unsigned char value, unsigned char max)
    {
        if (value > max)
        {
            ++gLimitCnt;
            return max;
        }
        return value;
    }
};
