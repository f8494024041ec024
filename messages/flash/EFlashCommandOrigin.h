#pragma once

#include <cstdint>

// Who sent a flash delete command, so that its result, which carries the
// same origin, is routed back there: a flash directory (CFlashData) or the
// bank transfer worker (CFlashDumper). A received byte other than 1 means
// the directory.
enum class EFlashCommandOrigin : std::uint8_t
{
    kDirectory = 0,
    kDumper = 1,
};
