#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <array>

// The length in bytes of a MIDI message by its status byte, as the MIDI
// standard gives it; 0 for data bytes (0x00..0x7F) and for the SysEx bytes
// 0xF0 and 0xF7, whose messages have no fixed length.
namespace NSVostrane
{

extern const std::array<u8, 256> gStatusByteToMessageSizeArray;

} // namespace NSVostrane
