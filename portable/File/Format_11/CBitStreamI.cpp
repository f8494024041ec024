/*
 * Reads bit fields at any bit position. The reads check their bounds first and then share Extract;
 * the signed ones widen its result with SignExtend, and the moving ones advance the position last,
 * so a throw leaves it in place.
 */
#include "portable/File/Format_11/CBitStreamI.h"

#include "portable/File/Format_11/BitStreamBounds.h"

#include <algorithm>

namespace
{
// The n bits from pos, n 0..32, bounds already checked.
std::uint32_t Extract(std::span<const std::uint8_t> buffer, std::uint32_t pos, unsigned n)
{
    std::uint32_t value = 0;
    while (n > 0)
    {
        // Each round takes what is left of the current byte or of n. Five bits from position 6 of
        // bytes 0x02 0xA0 take 2 bits (10), then 3 (101), giving 10101, or 21.
        const unsigned offset = pos % 8;
        const unsigned take = std::min(8 - offset, n);
        const unsigned bits = (buffer[pos / 8] >> (8 - offset - take)) & ((1u << take) - 1);
        value = static_cast<std::uint32_t>((std::uint64_t(value) << take) | bits);
        pos += take;
        n -= take;
    }
    return value;
}

std::int32_t SignExtend(std::uint32_t value, unsigned n)
{
    // Widths 0 and 32 are left out because their shifts would be undefined. Four bits 1010 become
    // 0xFFFFFFFA, or -6.
    if (n > 0 && n < 32 && ((value >> (n - 1)) & 1u) != 0)
    {
        value |= ~std::uint32_t(0) << n;
    }
    return static_cast<std::int32_t>(value);
}
} // namespace

CBitStreamI::CBitStreamI(std::span<const std::uint8_t> buffer)
    : fBuffer(buffer), fSize(NSBitStreamBounds::SizeInBits(buffer.size()))
{
}

std::uint32_t CBitStreamI::SetPos(std::uint32_t pos)
{
    // The returned position lets a caller jump away and later restore it with a second SetPos.
    const std::uint32_t old = fPos;
    fPos = pos;
    return old;
}

std::uint8_t CBitStreamI::Read(unsigned n)
{
    NSBitStreamBounds::Check(fPos, n, 8, fSize);
    const auto value = static_cast<std::uint8_t>(Extract(fBuffer, fPos, n));
    fPos += n;
    return value;
}

std::uint8_t CBitStreamI::ReadAtPos(std::uint32_t pos, unsigned n) const
{
    NSBitStreamBounds::Check(pos, n, 8, fSize);
    return static_cast<std::uint8_t>(Extract(fBuffer, pos, n));
}

std::uint32_t CBitStreamI::RdAtPos_U(std::uint32_t pos, unsigned n) const
{
    NSBitStreamBounds::Check(pos, n, 32, fSize);
    return Extract(fBuffer, pos, n);
}

std::int32_t CBitStreamI::RdAtPos_S(std::uint32_t pos, unsigned n) const
{
    return SignExtend(RdAtPos_U(pos, n), n);
}

std::uint32_t CBitStreamI::Rd_U(unsigned n)
{
    const std::uint32_t value = RdAtPos_U(fPos, n);
    fPos += n;
    return value;
}

std::int32_t CBitStreamI::Rd_S(unsigned n)
{
    return SignExtend(Rd_U(n), n);
}
