#pragma once

#include <cstdint>

// What a flash directory or a bank transfer holds: patches or performances.
// One byte on the wire; a received byte that is not 0 means performances.
enum class EFlashFileType : std::uint8_t
{
    kPatch = 0,
    kPerformance = 1,
};
