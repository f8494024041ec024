/*
 * Converts between the 54 raw bytes of a BMP header and the fields of CBMPHeader, using fixed
 * offsets. The byte helpers assemble numbers by shifting, so the result does not depend on the
 * machine's byte order or on alignment. Neither direction checks anything: the caller supplies a
 * buffer of kSize bytes and judges the values itself.
 */
#include "Vostrane/Core/images/CBMPHeader.h"

namespace NSVostrane
{

namespace
{
u16 Get16(const u8* p)
{
    return static_cast<u16>(p[0] | (p[1] << 8));
}
u32 Get32(const u8* p)
{
    // Each byte is widened to u32 before the shift, because a byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24);
}
void Put16(u8* p, u16 v)
{
    p[0] = static_cast<u8>(v);
    p[1] = static_cast<u8>(v >> 8);
}
void Put32(u8* p, u32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<u8>(v >> (8 * i));
}
} // namespace

void CBMPHeader::Unpack(const u8* from)
{
    fSignature[0] = static_cast<char>(from[0]);
    fSignature[1] = static_cast<char>(from[1]);
    fFileSize = Get32(from + 2);
    fReserved = Get32(from + 6);
    fDataOffset = Get32(from + 10);
    fInfoSize = Get32(from + 14);
    fStoredWidth = static_cast<s32>(Get32(from + 18));
    fStoredHeight = static_cast<s32>(Get32(from + 22));
    // Narrowing can make a bad size look good: a stored width of 65537 becomes 1 here. Range
    // checks therefore belong on the stored values.
    fWidth = static_cast<s16>(fStoredWidth);
    fHeight = static_cast<s16>(fStoredHeight);
    fPlanes = Get16(from + 26);
    fBitsPerPixel = Get16(from + 28);
    fCompression = Get32(from + 30);
    fImageSize = Get32(from + 34);
    fHorizontalResolution = Get32(from + 38);
    fVerticalResolution = Get32(from + 42);
    fColorsUsed = Get32(from + 46);
    fImportantColors = Get32(from + 50);
}

void CBMPHeader::Pack(u8* to) const
{
    to[0] = 'B';
    to[1] = 'M';
    Put32(to + 2, fFileSize);
    Put32(to + 6, fReserved);
    Put32(to + 10, fDataOffset);
    Put32(to + 14, fInfoSize);
    // The size is written from the 16-bit fields, sign-extended to 32 bits; fStoredWidth and
    // fStoredHeight play no part in packing.
    Put32(to + 18, static_cast<u32>(s32(fWidth)));
    Put32(to + 22, static_cast<u32>(s32(fHeight)));
    Put16(to + 26, fPlanes);
    Put16(to + 28, fBitsPerPixel);
    Put32(to + 30, fCompression);
    Put32(to + 34, fImageSize);
    Put32(to + 38, fHorizontalResolution);
    Put32(to + 42, fVerticalResolution);
    Put32(to + 46, fColorsUsed);
    Put32(to + 50, fImportantColors);
}

} // namespace NSVostrane
