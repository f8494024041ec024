/*
 * Splits and joins values with shifts and masks, so the results do not depend on the host's byte
 * order. The wider functions are partly built from the narrower ones, as LongToBytes is from the
 * GetByte functions. The array functions work directly on the caller's memory and rely on the
 * caller's count.
 */
#include "Vostrane/Core/support/BytePackingHelpers.h"

#include <bit>
#include <cstring>

namespace NSVostrane
{

u8 GetHiNybble(u8 b)
{
    return static_cast<u8>(b >> 4);
}
u8 GetLoNybble(u8 b)
{
    return static_cast<u8>(b & 15);
}
u8 NybblesToByte(u8 hi, u8 lo)
{
    return static_cast<u8>((hi << 4) | lo);
}

u16 GetLoWord(u32 v)
{
    return static_cast<u16>(v);
}
u16 GetHiWord(u32 v)
{
    return static_cast<u16>(v >> 16);
}
u32 WordsToLong(u16 hi, u16 lo)
{
    return (static_cast<u32>(hi) << 16) | lo;
}
u32 AssembleLong(u16 hi, u16 lo)
{
    return WordsToLong(hi, lo);
}

u8 GetLoByte(u16 w)
{
    return static_cast<u8>(w);
}
u8 GetHiByte(u16 w)
{
    return static_cast<u8>(w >> 8);
}

u8 GetByte0(u32 v)
{
    return static_cast<u8>(v);
}
u8 GetByte8(u32 v)
{
    return static_cast<u8>(v >> 8);
}
u8 GetByte16(u32 v)
{
    return static_cast<u8>(v >> 16);
}
u8 GetByte24(u32 v)
{
    return static_cast<u8>(v >> 24);
}

u16 SwapWord(u16 w)
{
    // The operands widen to int, so the cast must drop the bits above 15: 0x1234 becomes 0x123400
    // | 0x12, then 0x3412.
    return static_cast<u16>((w << 8) | (w >> 8));
}

u32 SwapLong(u32 v)
{
    // Each byte moves to its mirrored place: 0x11223344 becomes 0x44332211.
    return (v << 24) | ((v << 8) & 0x00FF0000u) | ((v >> 8) & 0x0000FF00u) | (v >> 24);
}

// Works byte by byte, so p needs no particular alignment.
void SwapWordBytes(u8* p)
{
    const u8 first = p[0];
    p[0] = p[1];
    p[1] = first;
}

void SwapLongBytes(u8* p)
{
    SwapWordBytes(p + 1); // the middle pair
    const u8 first = p[0];
    p[0] = p[3];
    p[3] = first;
}

void SwapWordArray(u16* a, s32 n)
{
    for (s32 i = 0; i < n; ++i)
    {
        a[i] = SwapWord(a[i]);
    }
}

u32 BytesToLong(u8 b3, u8 b2, u8 b1, u8 b0)
{
    return (static_cast<u32>(b3) << 24) | (static_cast<u32>(b2) << 16) |
           (static_cast<u32>(b1) << 8) | b0;
}

u16 BytesToWord(u8 hi, u8 lo)
{
    return static_cast<u16>((hi << 8) | lo);
}

void LongToBytes(u32 v, u8* b3, u8* b2, u8* b1, u8* b0)
{
    *b3 = GetByte24(v);
    *b2 = GetByte16(v);
    *b1 = GetByte8(v);
    *b0 = GetByte0(v);
}

void WordToBytes(u16 w, u8* hi, u8* lo)
{
    *hi = GetHiByte(w);
    *lo = GetLoByte(w);
}

u8 BCDToNormal(u8 b)
{
    // 0x42 gives 4 * 10 + 2 = 42. Digits are not checked: 0x1F gives 10 + 15 = 25.
    return static_cast<u8>((b >> 4) * 10 + (b & 15));
}

void ClearByteArray(u8* p, u32 n)
{
    // With n = 0 the pointer is not used at all, so it may then be null.
    if (n > 0)
    {
        std::memset(p, 0, n);
    }
}

void ClearBinary(u8* p, s32 n)
{
    // The test also stops a negative n from becoming a huge size_t.
    if (n > 0)
    {
        std::memset(p, 0, static_cast<std::size_t>(n));
    }
}

u32 Calc32BitChecksum(const u8* p, u32 n)
{
    u32 sum = 0;
    for (u32 i = 0; i < n; ++i)
    {
        sum += p[i];
    }
    return sum;
}

u32 BitToValue(u8 n)
{
    // The remainder keeps the shift below 32, where it is defined; n = 33 selects bit 1.
    return 1u << (n % 32);
}

bool IsBitSet(u32 v, u8 n)
{
    return (v & BitToValue(n)) != 0;
}

u32 PackBits(const bool* flags, u16 n)
{
    u32 v = 0;
    // Flags from index 32 on are not read.
    for (u16 i = 0; i < n && i < 32; ++i)
    {
        if (flags[i])
        {
            v |= 1u << i;
        }
    }
    return v;
}

u16 UnpackBits(u32 v, bool* flags, u16 n)
{
    for (u16 i = 0; i < n; ++i)
    {
        // The range test comes first so that the shift never reaches 32.
        flags[i] = i < 32 && ((v >> i) & 1u) != 0;
    }
    return n;
}

u8 PackByte(bool b7, bool b6, bool b5, bool b4, bool b3, bool b2, bool b1, bool b0)
{
    return static_cast<u8>(b7 << 7 | b6 << 6 | b5 << 5 | b4 << 4 | b3 << 3 | b2 << 2 | b1 << 1 |
                           static_cast<int>(b0));
}

u8 CountBits(u32 v)
{
    return static_cast<u8>(std::popcount(v));
}

u8 CountBitsInRange(u32 v, u8 from, u8 to)
{
    u8 count = 0;
    // Both ends are reduced before comparing, so a range that crosses 32 counts nothing: 30 to 33
    // becomes 30 to 1 and gives 0.
    for (unsigned bit = from % 32u; bit <= to % 32u; ++bit)
    {
        count = static_cast<u8>(count + ((v >> bit) & 1u));
    }
    return count;
}

bool IsBinary(u32 v)
{
    // Subtracting 1 clears the lowest set bit and sets those below it, so the AND removes just
    // that bit: 8 & 7 is 0, but 12 & 11 is 8. For 0 the subtraction wraps and the AND is still 0.
    return (v & (v - 1)) == 0;
}

bool FindByteOfTypeInArray(const u8* a, s32 n, u8 b)
{
    // An n of 0 or less skips the loop and answers false.
    for (s32 i = 0; i < n; ++i)
    {
        if (a[i] == b)
        {
            return true;
        }
    }
    return false;
}

} // namespace NSVostrane
