#pragma once

#include <cstdint>
#include <span>

// A writer of bit fields over a caller's bytes, addressed by a bit position
// the caller may read and set at will: the stream the version-11 section
// writers append to and then go back into, to store counts and lengths at
// remembered positions. Bit order as CBitStreamI's.
//
// Appending (Write, the Wr_ family): the bits before the position in its
// byte are kept, the value follows, and the rest of the last byte touched is
// cleared, so that in the byte holding the position every bit from the
// position on is zero. Writing at a position (WriteAtPos, the WrAtPos_
// family) keeps every bit it does not write. Only the low n bits of a value
// are written.
//
// Bounds: every write checks that the bits it writes lie inside the buffer
// (it touches only the bytes holding them) and otherwise throws
// XMStreamOverflow, touching nothing. Widths above the operation's limit
// throw the same way. SetPos checks nothing.
//
// The caller's bytes must outlive the stream. One thread at a time.
class CBitStreamO
{
public:
    // Throws XMStreamOverflow for a buffer of 256 MiB or more.
    explicit CBitStreamO(std::span<std::uint8_t> buffer);

    std::uint32_t GetPos() const { return fPos; }
    std::uint32_t GetSize() const { return fSize; }
    std::uint8_t* GetBuffer() const { return fBuffer.data(); }
    // Returns the previous position.
    std::uint32_t SetPos(std::uint32_t pos);

    // n 1..8.
    void Write(unsigned value, unsigned n);
    void WriteAtPos(std::uint32_t pos, unsigned value, unsigned n);
    // n 0..32.
    void Wr_U(std::uint32_t value, unsigned n);
    void Wr_S(std::int32_t value, unsigned n) { Wr_U(static_cast<std::uint32_t>(value), n); }
    void WrAtPos_U(std::uint32_t pos, std::uint32_t value, unsigned n);
    void WrAtPos_S(std::uint32_t pos, std::int32_t value, unsigned n)
    {
        WrAtPos_U(pos, static_cast<std::uint32_t>(value), n);
    }

    void Wr_Bit(bool flag) { Wr_U(flag ? 1 : 0, 1); }
    void Wr_U8(std::uint8_t value) { Wr_U(value, 8); }
    void Wr_S8(std::int8_t value) { Wr_S(value, 8); }
    void Wr_U16(std::uint16_t value) { Wr_U(value, 16); }
    void Wr_S16(std::int16_t value) { Wr_S(value, 16); }
    void Wr_U32(std::uint32_t value) { Wr_U(value, 32); }
    void Wr_S32(std::int32_t value) { Wr_S(value, 32); }

private:
    // Throws unless bits [pos, pos + n) lie inside the buffer and n <= limit.
    void Check(std::uint32_t pos, unsigned n, unsigned limit) const;

    std::span<std::uint8_t> fBuffer;
    std::uint32_t fPos = 0;
    std::uint32_t fSize;
};
