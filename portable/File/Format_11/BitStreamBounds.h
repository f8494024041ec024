#pragma once

#include "portable/Utility/XMStreamOverflow.h"

#include <cstddef>
#include <cstdint>

// Limits shared by the position-based bit streams.
namespace NSBitStreamBounds
{
// Buffers stay below 2^28 bytes, so that bit positions (32-bit) plus a
// skipped section's length cannot wrap.
inline constexpr std::size_t kMaxBufferBytes = std::size_t(1) << 28;

inline std::uint32_t SizeInBits(std::size_t bytes)
{
    if (bytes >= kMaxBufferBytes)
    {
        throw XMStreamOverflow();
    }
    return static_cast<std::uint32_t>(bytes * 8);
}

// Throws unless n <= limit and bits [pos, pos + n) lie below size.
inline void Check(std::uint32_t pos, unsigned n, unsigned limit, std::uint32_t size)
{
    if (n > limit || std::uint64_t(pos) + n > size)
    {
        throw XMStreamOverflow();
    }
}
} // namespace NSBitStreamBounds
