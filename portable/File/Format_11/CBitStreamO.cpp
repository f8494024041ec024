/*
 * Stores values most significant bit first in a borrowed buffer, either at the running position,
 * which then moves on, or at a given position, which leaves the running one alone. Both ways check
 * the whole field against the buffer before touching a byte, then write it in pieces of at most 8
 * bits.
 */
#include "portable/File/Format_11/CBitStreamO.h"

#include "portable/File/Format_11/BitStreamBounds.h"
#include "portable/File/Format_11/ClrAndWrite8.h"

#include <algorithm>

namespace
{
std::uint32_t LowBits(std::uint32_t value, unsigned n)
{
    // Shifting a 32-bit one by 32 is undefined, so a full width skips the mask.
    return n >= 32 ? value : value & ((std::uint32_t(1) << n) - 1);
}
} // namespace

CBitStreamO::CBitStreamO(std::span<std::uint8_t> buffer)
    : fBuffer(buffer), fSize(NSBitStreamBounds::SizeInBits(buffer.size()))
{
}

std::uint32_t CBitStreamO::SetPos(std::uint32_t pos)
{
    const std::uint32_t old = fPos;
    fPos = pos;
    return old;
}

void CBitStreamO::Check(std::uint32_t pos, unsigned n, unsigned limit) const
{
    NSBitStreamBounds::Check(pos, n, limit, fSize);
}

void CBitStreamO::Write(unsigned value, unsigned n)
{
    Check(fPos, n, 8);
    Wr_U(value, n);
}

void CBitStreamO::Wr_U(std::uint32_t value, unsigned n)
{
    Check(fPos, n, 32);
    value = LowBits(value, n);
    unsigned left = n;
    while (left > 0)
    {
        const unsigned offset = fPos % 8;
        const unsigned take = std::min(8 - offset, left);
        // Appending the 5 bits 10110 at position 6 first puts 10 into the last two bits of that
        // byte, then 110 shifted left by 5 into the next.
        const unsigned bits = (value >> (left - take)) & ((1u << take) - 1);
        std::uint8_t& byte = fBuffer[fPos / 8];
        // The bits before the position stay; the group follows; the rest of
        // the byte is cleared.
        const unsigned kept = offset == 0 ? 0u : byte & (0xFFu << (8 - offset)) & 0xFFu;
        byte = static_cast<std::uint8_t>(kept | (bits << (8 - offset - take)));
        fPos += take;
        left -= take;
    }
}

void CBitStreamO::WriteAtPos(std::uint32_t pos, unsigned value, unsigned n)
{
    Check(pos, n, 8);
    WrAtPos_U(pos, value, n);
}

void CBitStreamO::WrAtPos_U(std::uint32_t pos, std::uint32_t value, unsigned n)
{
    Check(pos, n, 32);
    value = LowBits(value, n);
    // 8-bit groups from the most significant end, then the rest.
    unsigned left = n;
    while (left > 0)
    {
        const unsigned take = left > 8 ? 8 : left;
        const unsigned bits = (value >> (left - take)) & ((1u << take) - 1);
        // Groups are not aligned to bytes: 8 bits at position 3 span two.
        ClrAndWrite8(fBuffer.subspan(pos / 8), pos % 8, bits, take);
        pos += take;
        left -= take;
    }
}
