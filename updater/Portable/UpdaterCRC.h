#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The updater's own CRC-16 of the frames it sends: polynomial 0x1021, most
// significant bit first, initial value 0, no final inversion (the CRC-16
// known as XMODEM). The table is the updater's, apart from the editor's.
//
// CRCinit fills the table on the main thread at start-up, before anything is
// sent; it may run again (it writes the same values). Until it has run every
// entry is 0.

// Entry i: the remainder of byte i shifted into the top of a 16-bit register.
extern std::array<std::uint16_t, 256> gCrc16;

void CRCinit();

// The CRC of `length` bytes, table-driven; 0 for no bytes.
std::uint16_t CRCget16(const std::uint8_t* data, std::size_t length);
