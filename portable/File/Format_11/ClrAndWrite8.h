#pragma once

#include <cstdint>
#include <span>

// Stores the low `n` bits (1..8) of `value` at bit `offset` (0..7, most
// significant bit first) of bytes[0], running on into bytes[1] when
// offset + n passes 8. Every other bit of the one or two bytes keeps its
// value. Throws XMStreamOverflow, touching nothing, when a width or offset is
// outside those ranges or the bytes do not hold every bit written.
void ClrAndWrite8(std::span<std::uint8_t> bytes, unsigned offset, unsigned value, unsigned n);
