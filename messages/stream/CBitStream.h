#pragma once

#include <cstdint>
#include <string>

// A cursor over a byte buffer that somebody else owns, reading and writing
// bit fields (most significant bit first, possibly straddling a byte
// boundary), bytes, 16-bit words (big-endian), 14-bit words held in two 7-bit
// bytes, and strings. Every wire and document format of the editor goes
// through it.
//
// Position: byte index * 8 + bit index, in bits; reading and writing share it.
// Byte fields start on a byte boundary: writers pad the current byte with
// zero bits, readers skip the rest of it.
//
// Bounds: before an operation touches a byte it checks that every byte it
// will touch lies below the size, and otherwise throws XMStreamOverflow and
// touches nothing; alignment done before the check stays done. Operations
// that only move the position check nothing.
//
// Not thread-safe; one thread uses a stream at a time. The buffer must hold
// at least `size` bytes for the stream's whole life.
class CBitStream
{
public:
    CBitStream(std::uint32_t size, unsigned char* buffer);
    CBitStream(const CBitStream&) = default;
    CBitStream& operator=(const CBitStream&) = default;
    virtual ~CBitStream() = default;

    // Bytes started so far: the byte index, plus 1 inside a started byte.
    std::uint32_t GetUsedBytes() const;
    std::uint64_t GetPos() const;
    void SetPos(std::uint64_t bits);
    void ResetIndex();
    // Turns a written stream into one that reads back exactly what was
    // written (never beyond the size it had).
    void SetWritePosAsSize();
    std::uint32_t GetSize() const { return fSize; }

    void IncreaseIndex(std::uint64_t bits);
    // The caller keeps the position at or after the start of the buffer.
    void DecreaseIndex(std::uint64_t bits);
    // Aligns, then moves forward by n bytes.
    void SkipBytes(std::uint32_t n);
    // Aligns and returns the current byte without moving past it.
    unsigned char PeekUByte();

    // Throws XMStreamOverflow unless the bytes holding the next `bits` bits
    // all lie below the size.
    void VerifyIndex(unsigned char bits) const;
    // n bits set (n 0..8), starting `bit` bits below the top of 16 bits.
    unsigned short CreateMask(unsigned char n, unsigned char bit) const;

    void PutUWord(unsigned short w);
    void PutSWord(short w);
    unsigned short GetUWord();
    short GetSWord();

    // Bit fields, n 1..8 (SkipBits and UnreadBits take 0..255).
    virtual bool GetBit();
    virtual unsigned char GetUBits(unsigned char n);
    virtual signed char GetSBits(unsigned char n);
    virtual void SkipBits(unsigned char n);
    // The caller keeps the position at or after the start of the buffer.
    virtual void UnreadBits(unsigned char n);

    // Byte fields: readers align first.
    virtual unsigned char GetUByte();
    virtual signed char GetSByte();
    // High 7 bits first; the bytes are not masked.
    virtual unsigned short Get14BitWord();
    // Low 7 bits first; both bytes masked to 7 bits.
    virtual unsigned short GetUWordMSBZeros();
    // Up to `max` characters; a zero byte ends the text and is consumed.
    virtual std::string GetString(unsigned short max);
    // Exactly `length` bytes; the text ends at the first zero byte in them.
    virtual std::string GetStringFixLength(unsigned short length);
    virtual bool GetByteFlag();

    virtual void PutBit(bool b);
    virtual void PutUBits(unsigned char n, unsigned char value);
    virtual void PutSBits(unsigned char n, signed char value);
    virtual void ZeroPad(unsigned char n);
    // Byte fields: writers pad the current byte with zero bits first.
    virtual void FillUBytes(unsigned char value, std::uint32_t count);
    virtual void PutUByte(unsigned char b);
    // High 7 bits first, each byte with its top bit clear.
    virtual void Put14BitWord(unsigned short w);
    virtual void PutSByte(signed char b);
    // The byte is written unchanged.
    virtual void PutUByteWithMSBZero(unsigned char b);
    // min(length, max) characters, then a zero byte when the text is shorter
    // than `max`.
    virtual void PutString(const std::string& text, unsigned short max);
    // Exactly `length` bytes: the text, then zero bytes.
    virtual void PutStringFixLength(const std::string& text, unsigned short length);
    virtual void MoveToByteBoundary();
    virtual void ZeroPadToByteBoundary();

private:
    // Throws unless the `count` bytes from the current byte on lie below the
    // size.
    void VerifyBytes(std::uint64_t count) const;

    unsigned char* fBuffer;
    std::uint32_t fBitIndex = 0;
    std::uint32_t fByteIndex = 0;
    std::uint32_t fSize;
};
