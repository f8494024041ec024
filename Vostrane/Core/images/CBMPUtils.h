#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{

class CABCBitmap;
class CBitmap32;
class CColorIcon;
class CMedia;

// Reading and writing uncompressed 24-bit BMP data (rows of blue, green, red
// bytes padded to a multiple of 4, bottom row first). Both use the shared row
// buffer: main thread only.
class CBMPUtils
{
public:
    // Bytes of one stored row: width x 3 rounded up to a multiple of 4.
    static s32 CalcPaddedRowBytes(s32 width);
    // The BMP that starts at the media's position, as a new 32-bit bitmap
    // (the caller owns it). Takes only "BM" data of 24 bits per pixel without
    // compression, 1 to 4096 pixels wide and 1 to 32767 rows high (bottom
    // row first), whose rows lie within the media; anything else throws
    // XBadFormat. The media's own failures pass on.
    static std::unique_ptr<CBitmap32> UnpackBMPTo32Bit(CMedia* media);
    // The BMP at the media's position as a colour icon
    // (CBitmapUtils::MacBuildCIcon); none on any failure, nothing left
    // behind.
    static std::unique_ptr<CColorIcon> MacLoadBMP32IntoCIcon(CMedia* media);
    // Writes the bitmap (32, 16 or 8 bits; at most 4096 pixels wide) as a
    // 24-bit BMP at the media's position. A bitmap of another depth gets the
    // header only; one too wide for the row buffer throws XBadFormat before
    // anything is written. Filler bytes are 0.
    static void PackTo24BitBMP(CMedia* media, const CABCBitmap* bitmap);
};

} // namespace NSVostrane
