/*
 * Creates, converts and recolours whole bitmaps, and turns JPEG data into bitmaps for a drawing
 * target. Loading a resource reads it into memory, then UnpackJPEG picks the indexed or
 * direct-pixel path by the target's depth and leaves the work to a CJPEGDecoder. The colour
 * helpers share Matches for comparing, and the two that rewrite pixels run through ForEachPixel.
 * Pixel memory is reached only between an open call and its matching close.
 */
#include "Vostrane/Core/images/CBitmapUtils.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap16.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CColorIcon.h"
#include "Vostrane/Core/images/CJPEGDecoder.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "platform/draw/CCopyBits.h"
#include "platform/draw/CStandardColorTable.h"

#include <cstring>

namespace NSVostrane
{

namespace
{
bool Matches(const u8* pixel, const CRGBColor& c)
{
    // Byte 0, the spare byte, is ignored, so pixels differing only there count as equal. The low
    // byte of each component is ignored too: 0x12FF matches a pixel byte of 0x12.
    return pixel[1] == (c.fRed >> 8) && pixel[2] == (c.fGreen >> 8) && pixel[3] == (c.fBlue >> 8);
}

// Calls f(pixel) for each 32-bit pixel.
template <typename F> void ForEachPixel(CBitmap32* bitmap, F&& f)
{
    u8* pixels = bitmap->OpenEdit();
    for (int y = 0; y < bitmap->GetHeight(); ++y)
    {
        // Rows are stepped by the bitmap's row bytes, not by 4 x width, since a row may carry
        // filler. The size_t cast keeps the product from being computed as an int.
        u8* row = pixels + std::size_t(y) * bitmap->GetRowBytes();
        for (int x = 0; x < bitmap->GetWidth(); ++x)
            f(row + 4 * x);
    }
    bitmap->CloseEdit(&pixels);
}
} // namespace

std::unique_ptr<CABCBitmap> CBitmapUtils::CreateBitmap(s16 width, s16 height,
                                                       const CBitmapDest* dest)
{
    // A depth-8 target without a colour table falls through to the direct-pixel call, which
    // returns null for depth 8, so callers must be ready for null.
    if (dest->GetBitDepth() == 8 && dest->GetColorTable())
        return std::make_unique<CBitmap8>(width, height, *dest->GetColorTable());
    return CreateDirectPixelBitmap(width, height, dest->GetBitDepth());
}

std::unique_ptr<CColorIcon> CBitmapUtils::MacBuildCIcon(const CBitmap32* bitmap)
{
    const s16 width = bitmap->GetWidth();
    const s16 height = bitmap->GetHeight();
    auto icon = std::make_unique<CColorIcon>(width, height);

    // The copy into an indexed bitmap with the standard table does the colour matching; the icon
    // uses the same table, so the resulting indexes can be taken over unchanged.
    CBitmap8 indexed(width, height, NSPlatform::CStandardColorTable::Get());
    const NSPlatform::SPixelRect whole{0, 0, width, height};
    NSPlatform::CCopyBits::Copy(*bitmap->MacGetPort(), whole, *indexed.MacGetPort(), whole);
    const u8* from = indexed.OpenRead();
    // The two bitmaps may have different row lengths, so rows are copied one at a time. Only width
    // bytes are taken, which leaves the icon's filler bytes at 0.
    for (s16 y = 0; y < height; ++y)
        std::memcpy(icon->GetPixels() + std::size_t(y) * icon->GetPixelRowBytes(),
                    from + std::size_t(y) * indexed.GetRowBytes(), std::size_t(width));
    indexed.CloseRead(&from);

    // The mask is worked out from the 32-bit original, not the indexed copy, where two different
    // colours may have fallen on the same entry.
    const CRGBColor key = bitmap->GetTransparentColor();
    const u8* pixels = bitmap->OpenRead();
    for (s16 y = 0; y < height; ++y)
    {
        const u8* row = pixels + std::size_t(y) * bitmap->GetRowBytes();
        u8* mask = icon->GetMask() + std::size_t(y) * icon->GetMaskRowBytes();
        // The icon's mask starts all clear, so only covered pixels need a write. Pixel 10 sets bit
        // 0x80 >> 2 = 0x20 in byte 1.
        for (s16 x = 0; x < width; ++x)
            if (!Matches(row + 4 * x, key))
                mask[x / 8] = static_cast<u8>(mask[x / 8] | (0x80 >> (x % 8)));
    }
    bitmap->CloseRead(&pixels);
    return icon;
}

std::unique_ptr<CABCBitmap> CBitmapUtils::CreateDirectPixelBitmap(s16 width, s16 height, u8 depth)
{
    if (depth == 16)
        return std::make_unique<CBitmap16>(width, height);
    if (depth == 32)
        return std::make_unique<CBitmap32>(width, height);
    return nullptr;
}

u16 CBitmapUtils::CalcRowBytes(s16 width, u8 depth, s32 alignment)
{
    // Adding 7 rounds a partial byte up: 17 pixels of 1 bit give 24 / 8 = 3 bytes, which an
    // alignment of 2 takes to 4. An alignment of 1 or less leaves the byte count alone.
    s32 bytes = (s32(width) * depth + 7) / 8;
    if (alignment > 1)
        bytes = (bytes + alignment - 1) / alignment * alignment;
    return static_cast<u16>(bytes);
}

void CBitmapUtils::SearchAndReplace32Bit(CBitmap32* bitmap, CRGBColor replacement, CRGBColor wanted)
{
    ForEachPixel(bitmap,
                 [&](u8* p)
                 {
                     if (Matches(p, wanted))
                     {
                         p[1] = static_cast<u8>(replacement.fRed >> 8);
                         p[2] = static_cast<u8>(replacement.fGreen >> 8);
                         p[3] = static_cast<u8>(replacement.fBlue >> 8);
                     }
                 });
}

void CBitmapUtils::GrayOutBitmap(CBitmap32* bitmap, CRGBColor key, CRGBColor grey)
{
    // The grey is cut to byte range once, before the loop. A pixel byte of 200 with a grey of 128
    // becomes 328 / 2 = 164; the sum is an int, so it cannot wrap.
    const int r = grey.fRed >> 8, g = grey.fGreen >> 8, b = grey.fBlue >> 8;
    ForEachPixel(bitmap,
                 [&](u8* p)
                 {
                     if (Matches(p, key))
                         return;
                     p[1] = static_cast<u8>((p[1] + r) / 2);
                     p[2] = static_cast<u8>((p[2] + g) / 2);
                     p[3] = static_cast<u8>((p[3] + b) / 2);
                 });
}

void CBitmapUtils::ChangeBitmapBackground(CBitmap32* bitmap, CRGBColor colour)
{
    // The key is read and passed by value before any pixel changes, so recolouring the bottom-left
    // pixel does not alter what the remaining pixels are compared with.
    SearchAndReplace32Bit(bitmap, colour, bitmap->GetTransparentColor());
}

std::unique_ptr<CBitmap1> CBitmapUtils::BuildMask(const CBitmap32* source, s16 srcX, s16 srcY,
                                                  s16 width, s16 height, CRGBColor key)
{
    auto mask = std::make_unique<CBitmap1>(source->GetWidth(), source->GetHeight());
    u8* bits = mask->OpenEdit();
    const u8* pixels = source->OpenRead();
    // The loop below only sets bits, so every byte has to be cleared first, filler included.
    for (s32 r = 0; r < mask->GetHeight(); ++r)
        for (s32 i = 0; i < mask->GetRowBytes(); ++i)
            bits[std::size_t(r) * mask->GetRowBytes() + i] = 0;
    // The mask has the source's size, so a taller rectangle is cut to the mask's rows; the column
    // loop cuts the width in the same way.
    const s32 rows = height < mask->GetHeight() ? height : mask->GetHeight();
    for (s32 r = 0; r < rows; ++r)
    {
        u8* to = bits + std::size_t(r) * mask->GetRowBytes();
        const s32 sy = srcY + r;
        for (s32 c = 0; c < width && c < mask->GetWidth(); ++c)
        {
            // Mask positions count from the rectangle's corner: with srcX 5, source column 5 lands
            // in mask column 0. Positions outside the source are skipped and keep their clear bit,
            // so negative corners are allowed.
            const s32 sx = srcX + c;
            if (sy < 0 || sy >= source->GetHeight() || sx < 0 || sx >= source->GetWidth())
                continue;
            const u8* p = pixels + std::size_t(sy) * source->GetRowBytes() + 4 * std::size_t(sx);
            if (Matches(p, key))
                to[c / 8] = static_cast<u8>(to[c / 8] | (0x80 >> (c % 8)));
        }
    }
    source->CloseRead(&pixels);
    mask->CloseEdit(&bits);
    return mask;
}

std::unique_ptr<CABCBitmap> CBitmapUtils::UnpackJPEG(const CBitmapDest* dest, CMemoryMedia* media)
{
    if (dest->GetBitDepth() == 8)
        return UnpackJPEGTo8Bit(dest, media);
    return UnpackJPEGToDirectPixel(dest, media);
}

std::unique_ptr<CABCBitmap> CBitmapUtils::UnpackJPEGTo8Bit(const CBitmapDest* dest,
                                                           CMemoryMedia* media)
{
    CJPEGDecoder decoder(media->GetBufferPtr(), media->GetSize());
    return decoder.DecodeTo8Bit(dest);
}

std::unique_ptr<CABCBitmap> CBitmapUtils::UnpackJPEGToDirectPixel(const CBitmapDest* dest,
                                                                  CMemoryMedia* media)
{
    CJPEGDecoder decoder(media->GetBufferPtr(), media->GetSize());
    return decoder.DecodeToDirectPixel(dest->GetBitDepth());
}

std::unique_ptr<CABCBitmap> CBitmapUtils::LoadBitmapFromJPEGResource(const CBitmapDest* dest,
                                                                     const TBitmapID& id)
{
    // The mask drops the upper bits before the cast, so an id of 0x10080 asks for resource 128.
    // The media must stay alive until decoding ends, because the decoder reads straight from its
    // buffer.
    const std::unique_ptr<CMemoryMedia> media =
        ReadApplicationResource("JPEG", static_cast<s16>(id.fBitmapID & 0xFFFF));
    return UnpackJPEG(dest, media.get());
}

} // namespace NSVostrane
