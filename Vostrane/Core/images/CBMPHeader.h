#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// The 54-byte header of a BMP file (file header and 40-byte information
// header), all numbers little-endian. Unpack keeps every field as read; the
// width and height are kept both whole and narrowed, so that a reader can
// check them before it trusts the narrowed values.
class CBMPHeader
{
public:
    static constexpr s32 kSize = 54;

    // Fills the fields from kSize bytes.
    void Unpack(const u8* from);
    // Writes kSize bytes; the signature is always "BM".
    void Pack(u8* to) const;

    char fSignature[2] = {'B', 'M'};
    u32 fFileSize = 0;
    u32 fReserved = 0;
    u32 fDataOffset = 0;
    u32 fInfoSize = 0;
    s16 fWidth = 0;
    s16 fHeight = 0;
    u16 fPlanes = 0;
    u16 fBitsPerPixel = 0;
    u32 fCompression = 0;
    u32 fImageSize = 0;
    u32 fHorizontalResolution = 0;
    u32 fVerticalResolution = 0;
    u32 fColorsUsed = 0;
    u32 fImportantColors = 0;
    // The width and height fields as stored, before narrowing.
    s32 fStoredWidth = 0;
    s32 fStoredHeight = 0;
};

} // namespace NSVostrane
