/*
 * Reads and writes bit fields, bytes, words and strings in a buffer the caller supplies, most
 * significant bit first. One position, a byte index plus a bit index of 0 to 7, serves both
 * directions. Byte-sized access begins on a byte boundary: reads skip the rest of a started byte,
 * writes fill it with zeros. Access past the size throws XMStreamOverflow, but SetPos and
 * SkipBytes check nothing. To read back what was written, call SetWritePosAsSize before
 * ResetIndex, since the size is taken from the position.
 */
#include "messages/stream/CBitStream.h"

#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>
#include <cassert>

CBitStream::CBitStream(std::uint32_t size, unsigned char* buffer) : fBuffer(buffer), fSize(size) {}

// A started byte counts as used: byte index 2 with bit index 3 gives 3.
std::uint32_t CBitStream::GetUsedBytes() const
{
    return fByteIndex + (fBitIndex != 0 ? 1 : 0);
}

std::uint64_t CBitStream::GetPos() const
{
    return std::uint64_t(fByteIndex) * 8 + fBitIndex;
}

// Takes any position, even past the size; the next read or write does the check.
void CBitStream::SetPos(std::uint64_t bits)
{
    fByteIndex = static_cast<std::uint32_t>(bits / 8);
    fBitIndex = static_cast<std::uint32_t>(bits % 8);
}

void CBitStream::ResetIndex()
{
    fByteIndex = 0;
    fBitIndex = 0;
}

void CBitStream::SetWritePosAsSize()
{
    // The position may have been moved past the size without writing; the
    // size never grows, so reads stay inside the caller's buffer.
    fSize = std::min(GetUsedBytes(), fSize);
}

void CBitStream::IncreaseIndex(std::uint64_t bits)
{
    SetPos(GetPos() + bits);
}

// The caller must not go back further than the current position, as the unsigned subtraction would
// wrap.
void CBitStream::DecreaseIndex(std::uint64_t bits)
{
    SetPos(GetPos() - bits);
}

void CBitStream::SkipBytes(std::uint32_t n)
{
    MoveToByteBoundary();
    fByteIndex += n;
}

// Leaves the byte unread, yet moves the position if it stood inside a byte.
unsigned char CBitStream::PeekUByte()
{
    MoveToByteBoundary();
    VerifyBytes(1);
    return fBuffer[fByteIndex];
}

void CBitStream::VerifyIndex(unsigned char bits) const
{
    if (bits == 0)
    {
        return;
    }
    // Finds the byte holding the field's last bit: 3 bits at position 14 end in bit 16, so byte 2
    // must exist.
    const std::uint64_t lastByte = (GetPos() + bits - 1) / 8;
    if (lastByte >= fSize)
    {
        throw XMStreamOverflow();
    }
}

void CBitStream::VerifyBytes(std::uint64_t count) const
{
    // The sum is taken in 64 bits so that a large count cannot wrap round and pass. The bit index
    // is ignored, so callers align first.
    if (count != 0 && std::uint64_t(fByteIndex) + count > fSize)
    {
        throw XMStreamOverflow();
    }
}

// Gives n one bits, starting bit places below the top of a 16-bit window: n = 3 and bit = 6 give
// 0xE000 >> 6 = 0x0380.
unsigned short CBitStream::CreateMask(unsigned char n, unsigned char bit) const
{
    assert(n <= 8 && bit <= 8);
    return static_cast<unsigned short>(((0xFF00u << (8 - n)) & 0xFFFFu) >> bit);
}

void CBitStream::PutUWord(unsigned short w)
{
    ZeroPadToByteBoundary();
    VerifyBytes(2);
    fBuffer[fByteIndex] = static_cast<unsigned char>(w >> 8);
    fBuffer[fByteIndex + 1] = static_cast<unsigned char>(w);
    fByteIndex += 2;
}

void CBitStream::PutSWord(short w)
{
    PutUWord(static_cast<unsigned short>(w));
}

unsigned short CBitStream::GetUWord()
{
    MoveToByteBoundary();
    VerifyBytes(2);
    const unsigned short w =
        static_cast<unsigned short>((fBuffer[fByteIndex] << 8) | fBuffer[fByteIndex + 1]);
    fByteIndex += 2;
    return w;
}

short CBitStream::GetSWord()
{
    return static_cast<short>(GetUWord());
}

bool CBitStream::GetBit()
{
    return GetUBits(1) != 0;
}

// Takes 1 to 8 bits, which span two bytes at most, through a 16-bit window. With n = 3 at bit 6,
// the mask 0x0380 picks the field and a shift of 16 - 3 - 6 = 7 brings it down to 0..7.
unsigned char CBitStream::GetUBits(unsigned char n)
{
    assert(n >= 1 && n <= 8);
    VerifyIndex(n);
    unsigned window = unsigned(fBuffer[fByteIndex]) << 8;
    // The second byte is touched only when the field reaches it, as it may lie beyond the buffer.
    if (fBitIndex + n > 8)
    {
        window |= fBuffer[fByteIndex + 1];
    }
    const unsigned value =
        (window & CreateMask(n, static_cast<unsigned char>(fBitIndex))) >> (16 - n - fBitIndex);
    IncreaseIndex(n);
    return static_cast<unsigned char>(value);
}

signed char CBitStream::GetSBits(unsigned char n)
{
    const unsigned value = GetUBits(n);
    // Flipping the sign bit and subtracting it extends the sign: for n = 4, 15 becomes 7 - 8 = -1
    // and 7 becomes 15 - 8 = 7.
    const unsigned sign = 1u << (n - 1);
    return static_cast<signed char>(static_cast<int>(value ^ sign) - static_cast<int>(sign));
}

void CBitStream::SkipBits(unsigned char n)
{
    VerifyIndex(n);
    IncreaseIndex(n);
}

void CBitStream::UnreadBits(unsigned char n)
{
    DecreaseIndex(n);
}

unsigned char CBitStream::GetUByte()
{
    MoveToByteBoundary();
    VerifyBytes(1);
    return fBuffer[fByteIndex++];
}

signed char CBitStream::GetSByte()
{
    return static_cast<signed char>(GetUByte());
}

unsigned short CBitStream::Get14BitWord()
{
    MoveToByteBoundary();
    VerifyBytes(2);
    // High seven bits come first; neither byte is masked, so both must be below 0x80. Bytes 2 and
    // 44 give 300.
    const unsigned short w =
        static_cast<unsigned short>((fBuffer[fByteIndex] << 7) | fBuffer[fByteIndex + 1]);
    fByteIndex += 2;
    return w;
}

unsigned short CBitStream::GetUWordMSBZeros()
{
    MoveToByteBoundary();
    VerifyBytes(2);
    // Here the low seven bits come first, the reverse of Get14BitWord, and top bits are dropped:
    // bytes 2 and 44 give 2 + 44 * 128 = 5634.
    const unsigned short w = static_cast<unsigned short>((fBuffer[fByteIndex] & 0x7F) |
                                                         ((fBuffer[fByteIndex + 1] & 0x7F) << 7));
    fByteIndex += 2;
    return w;
}

std::string CBitStream::GetString(unsigned short max)
{
    MoveToByteBoundary();
    std::string text;
    // A zero byte is consumed but not kept. After max characters no zero is looked for, so the
    // next byte stays for the following field.
    while (text.size() < max)
    {
        VerifyBytes(1);
        const unsigned char c = fBuffer[fByteIndex++];
        if (c == 0)
        {
            break;
        }
        text.push_back(static_cast<char>(c));
    }
    return text;
}

std::string CBitStream::GetStringFixLength(unsigned short length)
{
    MoveToByteBoundary();
    if (length == 0)
    {
        return std::string();
    }
    VerifyBytes(length);
    const unsigned char* field = fBuffer + fByteIndex;
    const unsigned char* end = std::find(field, field + length, 0);
    std::string text(field, end);
    // Steps over the whole field, including whatever follows the first zero.
    fByteIndex += length;
    return text;
}

bool CBitStream::GetByteFlag()
{
    return GetUByte() != 0;
}

void CBitStream::PutBit(bool b)
{
    PutUBits(1, b ? 1 : 0);
}

void CBitStream::PutUBits(unsigned char n, unsigned char value)
{
    assert(n >= 1 && n <= 8);
    VerifyIndex(n);
    const bool straddles = fBitIndex + n > 8;
    unsigned window = unsigned(fBuffer[fByteIndex]) << 8;
    if (straddles)
    {
        window |= fBuffer[fByteIndex + 1];
    }
    const unsigned mask = CreateMask(n, static_cast<unsigned char>(fBitIndex));
    // Replaces only the field's own bits, keeping its neighbours; bits of value above the low n
    // are masked away.
    window = (window & ~mask) | ((unsigned(value) << (16 - n - fBitIndex)) & mask);
    fBuffer[fByteIndex] = static_cast<unsigned char>(window >> 8);
    if (straddles)
    {
        fBuffer[fByteIndex + 1] = static_cast<unsigned char>(window);
    }
    IncreaseIndex(n);
}

// Keeps the low n bits of the two's complement form, which GetSBits extends again.
void CBitStream::PutSBits(unsigned char n, signed char value)
{
    PutUBits(n, static_cast<unsigned char>(value));
}

void CBitStream::ZeroPad(unsigned char n)
{
    PutUBits(n, 0);
}

void CBitStream::FillUBytes(unsigned char value, std::uint32_t count)
{
    ZeroPadToByteBoundary();
    if (count == 0)
    {
        return;
    }
    VerifyBytes(count);
    std::fill(fBuffer + fByteIndex, fBuffer + fByteIndex + count, value);
    fByteIndex += count;
}

void CBitStream::PutUByte(unsigned char b)
{
    ZeroPadToByteBoundary();
    VerifyBytes(1);
    fBuffer[fByteIndex++] = b;
}

void CBitStream::Put14BitWord(unsigned short w)
{
    ZeroPadToByteBoundary();
    VerifyBytes(2);
    // Bits above the low 14 are lost; 300 is written as 2, then 44.
    fBuffer[fByteIndex] = static_cast<unsigned char>((w >> 7) & 0x7F);
    fBuffer[fByteIndex + 1] = static_cast<unsigned char>(w & 0x7F);
    fByteIndex += 2;
}

void CBitStream::PutSByte(signed char b)
{
    PutUByte(static_cast<unsigned char>(b));
}

void CBitStream::PutUByteWithMSBZero(unsigned char b)
{
    PutUByte(b);
}

void CBitStream::PutString(const std::string& text, unsigned short max)
{
    ZeroPadToByteBoundary();
    const std::size_t characters = std::min<std::size_t>(text.size(), max);
    // Text that fills max gets no zero, matching GetString: with max 16, 5 characters take 6 bytes
    // and 16 take 16.
    const bool terminated = text.size() < max;
    if (characters == 0 && !terminated)
    {
        return;
    }
    VerifyBytes(characters + (terminated ? 1 : 0));
    std::copy(text.begin(), text.begin() + characters, fBuffer + fByteIndex);
    fByteIndex += static_cast<std::uint32_t>(characters);
    if (terminated)
    {
        fBuffer[fByteIndex++] = 0;
    }
}

void CBitStream::PutStringFixLength(const std::string& text, unsigned short length)
{
    ZeroPadToByteBoundary();
    if (length == 0)
    {
        return;
    }
    VerifyBytes(length);
    const std::size_t characters = std::min<std::size_t>(text.size(), length);
    std::copy(text.begin(), text.begin() + characters, fBuffer + fByteIndex);
    // Zeros fill the rest, so the field has the same size for every text; longer text is cut.
    std::fill(fBuffer + fByteIndex + characters, fBuffer + fByteIndex + length, 0);
    fByteIndex += length;
}

// Used by reads: the skipped bits are neither checked nor changed.
void CBitStream::MoveToByteBoundary()
{
    if (fBitIndex != 0)
    {
        fBitIndex = 0;
        ++fByteIndex;
    }
}

void CBitStream::ZeroPadToByteBoundary()
{
    if (fBitIndex != 0)
    {
        // The padding write itself carries the position to the next byte: at bit 3 it writes 5
        // zeros.
        ZeroPad(static_cast<unsigned char>(8 - fBitIndex));
    }
}
