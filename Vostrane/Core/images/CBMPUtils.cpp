/*
 * Translates between 24-bit BMP data in a media stream and bitmaps in memory, one row at a time
 * through gBitmapRow. Reading checks the header and the extent of the rows before it allocates the
 * bitmap, then turns the rows upside down and reorders the colour bytes; the icon loader builds on
 * it and turns any exception into a null result. Writing sends the header first and then the rows
 * from the bottom up. Both directions move the media's position, and both rely on the width limit
 * to keep a padded row inside the shared buffer.
 */
#include "Vostrane/Core/images/CBMPUtils.h"

#include "Vostrane/Core/files/CMedia.h"
#include "Vostrane/Core/images/BitmapRow.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBMPHeader.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/images/CColorIcon.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CSurface.h"

#include <cstring>

namespace NSVostrane
{

s32 CBMPUtils::CalcPaddedRowBytes(s32 width)
{
    // Adding 3 and clearing the low two bits rounds up: width 5 gives 15 + 3 = 18, cut to 16,
    // while width 4 stays at 12. The widest row allowed, 4096 pixels, gives 12288 bytes, exactly
    // the buffer size.
    return (width * 3 + 3) & ~3;
}

std::unique_ptr<CColorIcon> CBMPUtils::MacLoadBMP32IntoCIcon(CMedia* media)
{
    try
    {
        const std::unique_ptr<CBitmap32> bitmap = UnpackBMPTo32Bit(media);
        return CBitmapUtils::MacBuildCIcon(bitmap.get());
    }
    catch (...)
    {
        // Every failure means the same to the caller, who shows no icon:
        // unreadable data, a media error and a lack of memory alike.
        return nullptr;
    }
}

std::unique_ptr<CBitmap32> CBMPUtils::UnpackBMPTo32Bit(CMedia* media)
{
    // The BMP may begin in the middle of the media, so the data offset and the space left are both
    // measured from this position.
    const s64 start = media->GetPos();
    const s64 available = s64(media->GetSize()) - start;
    if (available < CBMPHeader::kSize)
        throw XBadFormat();
    u8 raw[CBMPHeader::kSize];
    media->Read(CBMPHeader::kSize, raw);
    CBMPHeader header;
    header.Unpack(raw);

    // Every value is checked whole, before it is narrowed or trusted.
    if (header.fSignature[0] != 'B' || header.fSignature[1] != 'M' || header.fBitsPerPixel != 24 ||
        header.fCompression != 0 || header.fStoredWidth < 1 ||
        header.fStoredWidth > kMaxBitmapRowPixels || header.fStoredHeight < 1 ||
        header.fStoredHeight > kMaxBitmapHeight)
        throw XBadFormat();
    const s32 padded = CalcPaddedRowBytes(header.fStoredWidth);
    // The sum is made in 64 bits because the data offset can be any 32-bit value and could wrap
    // past the check. Passing it also keeps the later SetPos within the media.
    if (s64(header.fDataOffset) + s64(header.fStoredHeight) * padded > available)
        throw XBadFormat();

    const s16 width = header.fWidth;
    const s16 height = header.fHeight;
    auto bitmap = std::make_unique<CBitmap32>(width, height);
    u8* pixels = bitmap->OpenEdit();
    const u16 rowBytes = bitmap->GetRowBytes();
    media->SetPos(static_cast<s32>(start + header.fDataOffset));
    for (s32 stored = 0; stored < height; ++stored)
    {
        media->Read(padded, gBitmapRow);
        // Stored rows run bottom to top: with a height of 3, stored row 0 lands in row 2 and
        // stored row 2 in row 0.
        u8* to = pixels + std::size_t(height - 1 - stored) * rowBytes;
        for (s32 x = 0; x < width; ++x)
        {
            // Blue, green, red in the file becomes spare, red, green, blue in memory. Pixel 1, for
            // example, is read from bytes 3 to 5 and written to bytes 4 to 7.
            to[4 * x] = 0;
            to[4 * x + 1] = gBitmapRow[3 * x + 2];
            to[4 * x + 2] = gBitmapRow[3 * x + 1];
            to[4 * x + 3] = gBitmapRow[3 * x];
        }
    }
    bitmap->CloseEdit(&pixels);
    return bitmap;
}

void CBMPUtils::PackTo24BitBMP(CMedia* media, const CABCBitmap* bitmap)
{
    const s16 width = bitmap->GetWidth();
    const s16 height = bitmap->GetHeight();
    if (width > kMaxBitmapRowPixels)
        throw XBadFormat();
    const s32 padded = CalcPaddedRowBytes(width);

    CBMPHeader header;
    // A 5 x 2 bitmap gives 54 + 16 * 2 = 86 bytes. The largest size allowed stays near 403
    // million, well within 32 bits.
    header.fFileSize = static_cast<u32>(CBMPHeader::kSize + padded * s32(height));
    header.fDataOffset = CBMPHeader::kSize;
    header.fInfoSize = 40;
    header.fWidth = width;
    header.fHeight = height;
    header.fPlanes = 1;
    header.fBitsPerPixel = 24;
    header.fHorizontalResolution = 1000;
    header.fVerticalResolution = 1000;
    u8 raw[CBMPHeader::kSize];
    header.Pack(raw);
    media->Write(CBMPHeader::kSize, raw);

    const u8 depth = bitmap->GetBitDepth();
    if (depth != 32 && depth != 16 && depth != 8)
        return;
    const NSPlatform::CColorTable* table = bitmap->MacGetPixMapHandle()->Table();
    const u8* pixels = bitmap->OpenRead();
    // Rows go out from the last to the first, the order that UnpackBMPTo32Bit expects.
    for (s32 y = height - 1; y >= 0; --y)
    {
        const u8* from = pixels + std::size_t(y) * bitmap->GetRowBytes();
        // The buffer still holds earlier data, so clearing it is what makes the filler bytes after
        // the last pixel 0.
        std::memset(gBitmapRow, 0, std::size_t(padded));
        for (s32 x = 0; x < width; ++x)
        {
            u8* to = gBitmapRow + 3 * x;
            if (depth == 32)
            {
                to[0] = from[4 * x + 3];
                to[1] = from[4 * x + 2];
                to[2] = from[4 * x + 1];
            }
            else if (depth == 16)
            {
                u16 word;
                // Copying the two bytes avoids reading a u16 through a byte pointer, which would
                // assume alignment.
                std::memcpy(&word, from + 2 * x, 2);
                // Five bits are widened by shifting only, so the full value 31 becomes 248, not
                // 255, and white comes out slightly grey.
                to[0] = static_cast<u8>((word & 0x1F) << 3);
                to[1] = static_cast<u8>(((word >> 5) & 0x1F) << 3);
                to[2] = static_cast<u8>(((word >> 10) & 0x1F) << 3);
            }
            else
            {
                // The bitmap's own colour table: bitmaps keep no palette object.
                const NSPlatform::SColor c = table ? table->Get(from[x]) : NSPlatform::SColor{};
                to[0] = c.BlueByte();
                to[1] = c.GreenByte();
                to[2] = c.RedByte();
            }
        }
        media->Write(padded, gBitmapRow);
    }
    bitmap->CloseRead(&pixels);
}

} // namespace NSVostrane
