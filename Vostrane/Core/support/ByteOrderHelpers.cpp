/*
 * Moves integers and texts between memory and byte fields. The fixed-width pack and unpack
 * functions call the four encode and decode loops with their byte count; these work by shifting,
 * so the host's own byte order does not matter. The 7- and 4-bit group functions share Split and
 * Join, while PackString and UnpackString leave the conversion to the character set helpers.
 */
#include "Vostrane/Core/support/ByteOrderHelpers.h"

#include "Vostrane/Core/support/CharacterSetHelpers.h"

#include <cstring>

namespace NSVostrane
{

void Pack16BitUnsignedBig(u8* p, u16 v)
{
    encodeBig(v, 2, p);
}
u16 Unpack16BitUnsignedBig(const u8* p)
{
    return static_cast<u16>(decodeBig(2, p));
}
void Pack24BitUnsignedBig(u8* p, u32 v)
{
    encodeBig(v, 3, p);
}
u32 Unpack24BitUnsignedBig(const u8* p)
{
    return decodeBig(3, p);
}
void Pack32BitUnsignedBig(u8* p, u32 v)
{
    encodeBig(v, 4, p);
}
u32 Unpack32BitUnsignedBig(const u8* p)
{
    return decodeBig(4, p);
}
void Pack16BitUnsignedLittle(u8* p, u16 v)
{
    encodeLittle(v, 2, p);
}
u16 Unpack16BitUnsignedLittle(const u8* p)
{
    return static_cast<u16>(decodeLittle(2, p));
}
void Pack32BitUnsignedLittle(u8* p, u32 v)
{
    encodeLittle(v, 4, p);
}
u32 Unpack32BitUnsignedLittle(const u8* p)
{
    return decodeLittle(4, p);
}

namespace
{
// Byte number k of v counted from the least significant (0 beyond the fourth).
u8 ByteOf(u32 v, s32 k)
{
    // Shifting a 32-bit value by 32 or more is undefined, hence the test on k.
    return k < 4 ? static_cast<u8>(v >> (8 * k)) : 0;
}
} // namespace

u8* encodeBig(u32 v, s32 n, u8* p)
{
    for (s32 i = 0; i < n; ++i)
    {
        // With n = 2, 0x1234 is stored as 0x12, 0x34.
        p[i] = ByteOf(v, n - 1 - i);
    }
    return p + (n > 0 ? n : 0);
}

u32 decodeBig(s32 n, const u8* p)
{
    u32 v = 0;
    for (s32 i = 0; i < n; ++i)
    {
        // Beyond four bytes the earliest ones are shifted out, so the last four decide the value.
        v = (v << 8) | p[i];
    }
    return v;
}

u8* encodeLittle(u32 v, s32 n, u8* p)
{
    for (s32 i = 0; i < n; ++i)
    {
        p[i] = ByteOf(v, i);
    }
    return p + (n > 0 ? n : 0);
}

u32 decodeLittle(s32 n, const u8* p)
{
    u32 v = 0;
    // Runs from the last byte down so that p[0] ends up least significant; bytes from p[4] on are
    // shifted out.
    for (s32 i = n - 1; i >= 0; --i)
    {
        v = (v << 8) | p[i];
    }
    return v;
}

u8 PackBool(bool b)
{
    return b ? 1 : 0;
}
bool UnpackBool(u8 b)
{
    return b != 0;
}

void Pack4Chars(u8* p, const char* s)
{
    std::memcpy(p, s, 4);
}

void Unpack4Chars(const u8* p, char* s)
{
    std::memcpy(s, p, 4);
    s[4] = 0;
}

void PackStringWithZero(u8* p, s32 n, const char* s)
{
    // A negative n would otherwise turn into a huge length in the size_t cast below.
    if (n < 0)
    {
        return;
    }
    // Clearing the field first supplies both the padding and the terminator, so the loop writes
    // neither.
    std::memset(p, 0, static_cast<std::size_t>(n) + 1);
    s32 o = 0;
    // o counts characters stored, not read, so a skipped line feed uses no room: "a\nb" fits in n
    // = 2.
    for (; *s != 0 && o < n; ++s)
    {
        if (*s != '\n')
        {
            p[o++] = static_cast<u8>(*s);
        }
    }
}

void UnpackStringWithZero(const u8* p, s32 n, char* s)
{
    s32 i = 0;
    for (; i < n && p[i] != 0; ++i)
    {
        s[i] = static_cast<char>(p[i]);
    }
    // Written even when n is 0 or less, so s needs room for at least one byte.
    s[i] = 0;
}

void UnpackFixedSizeStringNoZero(const u8* p, char* s, u16 n)
{
    std::memcpy(s, p, n);
    s[n] = 0;
}

void PackString(const char* s, u8* p, s32 n)
{
    SuperConvertMacToWinString(reinterpret_cast<char*>(p), s, n, static_cast<s32>(std::strlen(s)));
}

void UnpackString(char* s, const u8* p, s32 n)
{
    const char* packed = reinterpret_cast<const char*>(p);
    // strlen runs over the packed bytes without regard to n, so p must contain a 0 byte.
    SuperConvertWinToMacString(s, packed, n, static_cast<s32>(std::strlen(packed)));
}

namespace
{
// Stores the low n groups of v; 300 in two 7-bit groups becomes 2, 44 (2 * 128 + 44). Higher bits
// that do not fit are dropped.
u8* Split(u32 v, s32 n, u8* p, unsigned bits)
{
    const u32 mask = (1u << bits) - 1;
    for (s32 i = 0; i < n; ++i)
    {
        const unsigned shift = bits * static_cast<unsigned>(n - 1 - i);
        // Five 7-bit groups reach a shift of 28, but a sixth would need 35, which is undefined for
        // 32 bits, so it is stored as 0.
        p[i] = shift < 32 ? static_cast<u8>((v >> shift) & mask) : 0;
    }
    return p + (n > 0 ? n : 0);
}

// Appends to what *v already holds, so a new value needs *v set to 0 first, and a long one can be
// joined over several calls. From 0, the groups 2, 44 give 300.
const u8* Join(s32 n, const u8* p, u32* v, unsigned bits)
{
    const u32 mask = (1u << bits) - 1;
    for (s32 i = 0; i < n; ++i)
    {
        *v = (*v << bits) | (p[i] & mask);
    }
    return p + (n > 0 ? n : 0);
}
} // namespace

u8* big7split(u32 v, s32 n, u8* p)
{
    return Split(v, n, p, 7);
}
const u8* big7join(s32 n, const u8* p, u32* v)
{
    return Join(n, p, v, 7);
}
u8* big4split(u32 v, s32 n, u8* p)
{
    return Split(v, n, p, 4);
}
const u8* big4join(s32 n, const u8* p, u32* v)
{
    return Join(n, p, v, 4);
}

u8* big4encode(u8* p, s32 n, const u8* data)
{
    NibbleizeBigEndian(p, data, n);
    return p + (n > 0 ? 2 * n : 0);
}

const u8* big4decode(const u8* p, s32 n, u8* data)
{
    for (s32 i = 0; i < n; ++i)
    {
        // The cast drops the upper bits of the first byte and the mask those of the second, so
        // stray high bits do no harm here, unlike in UnnibbleizeBigEndian.
        data[i] = static_cast<u8>((p[2 * i] << 4) | (p[2 * i + 1] & 15));
    }
    return p + (n > 0 ? 2 * n : 0);
}

// The buffers must not overlap from the same start: the first pass writes out[1] before in[1] is
// read.
void NibbleizeBigEndian(u8* out, const u8* in, s32 n)
{
    for (s32 i = 0; i < n; ++i)
    {
        out[2 * i] = static_cast<u8>(in[i] >> 4);
        out[2 * i + 1] = static_cast<u8>(in[i] & 15);
    }
}

void NibbleizeLittleEndian(u8* out, const u8* in, s32 n)
{
    for (s32 i = 0; i < n; ++i)
    {
        out[2 * i] = static_cast<u8>(in[i] & 15);
        out[2 * i + 1] = static_cast<u8>(in[i] >> 4);
    }
}

// Input bytes should be 0 to 15: the pair 0x03, 0x1A gives 0x3A only because the extra bit falls
// on one already set. Each write stays at or behind the reads, so out may equal in.
void UnnibbleizeBigEndian(u8* out, const u8* in, s32 n)
{
    for (s32 i = 0; i < n; ++i)
    {
        out[i] = static_cast<u8>((in[2 * i] << 4) | in[2 * i + 1]);
    }
}

void UnnibbleizeLittleEndian(u8* out, const u8* in, s32 n)
{
    for (s32 i = 0; i < n; ++i)
    {
        out[i] = static_cast<u8>((in[2 * i + 1] << 4) | in[2 * i]);
    }
}

} // namespace NSVostrane
