#pragma once

#include <cstdint>
#include <span>

// A reader of bit fields over a caller's bytes, addressed by a bit position
// the caller may read and set at will: the stream under the version-11
// stream sections, which read a section, go back and read earlier ones from
// remembered positions. Plain and without allocation, so that a copy is a
// second cursor over the same bytes.
//
// Bit p is bit 7 - p % 8 of byte p / 8; a value's most significant bit
// comes first, so 16- and 32-bit values are big-endian. The size is the
// buffer's length in bits.
//
// Bounds: every read and peek checks that the bits it reads lie inside the
// buffer (it touches only the bytes holding them) and otherwise throws
// XMStreamOverflow with the position unchanged. SetPos checks nothing: a
// position past the size fails at the next read. Widths above the
// operation's limit throw the same way.
//
// The caller's bytes must outlive the stream. One thread at a time.
class CBitStreamI
{
public:
    // Throws XMStreamOverflow for a buffer of 256 MiB or more (positions are
    // 32-bit bit numbers and must not wrap when a section is skipped).
    explicit CBitStreamI(std::span<const std::uint8_t> buffer);

    std::uint32_t GetPos() const { return fPos; }
    std::uint32_t GetSize() const { return fSize; }
    const std::uint8_t* GetBuffer() const { return fBuffer.data(); }
    // Returns the previous position.
    std::uint32_t SetPos(std::uint32_t pos);

    // n 1..8.
    std::uint8_t Read(unsigned n);
    std::uint8_t ReadAtPos(std::uint32_t pos, unsigned n) const;
    // n 0..32; a read of 0 bits gives 0. _S sign-extends from bit n - 1.
    std::uint32_t RdAtPos_U(std::uint32_t pos, unsigned n) const;
    std::int32_t RdAtPos_S(std::uint32_t pos, unsigned n) const;
    std::uint32_t Rd_U(unsigned n);
    std::int32_t Rd_S(unsigned n);

    bool Rd_Bit() { return Rd_U(1) != 0; }
    std::uint8_t Rd_U8() { return static_cast<std::uint8_t>(Rd_U(8)); }
    std::int8_t Rd_S8() { return static_cast<std::int8_t>(Rd_S(8)); }
    std::uint16_t Rd_U16() { return static_cast<std::uint16_t>(Rd_U(16)); }
    std::int16_t Rd_S16() { return static_cast<std::int16_t>(Rd_S(16)); }
    std::uint32_t Rd_U32() { return Rd_U(32); }
    std::int32_t Rd_S32() { return Rd_S(32); }

    // Peeks read at the position without moving it.
    bool Pk_Bit() const { return RdAtPos_U(fPos, 1) != 0; }
    std::uint8_t Pk_U8() const { return static_cast<std::uint8_t>(RdAtPos_U(fPos, 8)); }
    std::int8_t Pk_S8() const { return static_cast<std::int8_t>(RdAtPos_S(fPos, 8)); }
    std::uint16_t Pk_U16() const { return static_cast<std::uint16_t>(RdAtPos_U(fPos, 16)); }
    std::int16_t Pk_S16() const { return static_cast<std::int16_t>(RdAtPos_S(fPos, 16)); }
    std::uint32_t Pk_U32() const { return RdAtPos_U(fPos, 32); }
    std::int32_t Pk_S32() const { return RdAtPos_S(fPos, 32); }

private:
    std::span<const std::uint8_t> fBuffer;
    std::uint32_t fPos = 0;
    std::uint32_t fSize;
};
