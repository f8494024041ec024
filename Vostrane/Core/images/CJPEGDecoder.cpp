/*
 * Decodes JPEG data into 8-, 16- or 32-bit bitmaps. The public methods wrap the private Run
 * methods in OrBadFormat, which turns a null result or a platform drawing error into XBadFormat.
 * Each run reads the header, checks the size, makes the bitmap, starts the output and then reads
 * row by row. The 8-bit path lets the platform write into the bitmap directly, while the
 * direct-pixel path goes through the shared row buffer.
 */
#include "Vostrane/Core/images/CJPEGDecoder.h"

#include "Vostrane/Core/images/BitmapRow.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CJpegDecoder.h"
#include "platform/draw/XDrawError.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace NSVostrane
{

namespace
{

// The decoding's every failure, the platform's included, is the data's.
template <class Run> std::unique_ptr<CABCBitmap> OrBadFormat(Run run)
{
    std::unique_ptr<CABCBitmap> bitmap;
    try
    {
        // Only XDrawError is translated; exceptions of other types pass through unchanged. If the
        // run throws, its partly filled bitmap is destroyed as the stack unwinds.
        bitmap = run();
    }
    catch (const NSPlatform::XDrawError&)
    {
        throw XBadFormat();
    }
    if (!bitmap)
        throw XBadFormat();
    return bitmap;
}

} // namespace

CJPEGDecoder::CJPEGDecoder(const u8* data, s32 length) : fData(data), fLength(length) {}

CJPEGDecoder::~CJPEGDecoder() = default;

u8 CJPEGDecoder::DitherComponent(u8 value, u8* carried, u8* term)
{
    // For a value of 100 with errors 1 and 2, v is 103, giving 12 and an error of 7 / 2 = 3. Above
    // 255 the result is held at 31, because 256 / 8 = 32 would no longer fit in 5 bits.
    const int v = value + *carried + *term;
    u8 result;
    u8 error;
    if (v > 255)
    {
        result = 31;
        error = 3;
    }
    else
    {
        result = static_cast<u8>(v / 8);
        error = static_cast<u8>((v % 8) / 2);
    }
    *carried = error;
    *term = error;
    return result;
}

std::unique_ptr<CABCBitmap> CJPEGDecoder::DecodeTo8Bit(const CBitmapDest* dest)
{
    return OrBadFormat([&] { return RunTo8Bit(dest); });
}

std::unique_ptr<CABCBitmap> CJPEGDecoder::DecodeToDirectPixel(u8 depth)
{
    return OrBadFormat([&] { return RunToDirectPixel(depth); });
}

// Null for an image the target cannot take.
std::unique_ptr<CABCBitmap> CJPEGDecoder::RunTo8Bit(const CBitmapDest* dest) const
{
    const NSPlatform::CColorTable* table = dest->GetColorTable();
    const auto& map = dest->GetJPEGColorMap();
    // Direct-pixel targets have neither a table nor a colour map, so they are refused before any
    // decoding.
    if (!table || !map[0] || !map[1] || !map[2])
        return nullptr;
    // A negative length becomes 0 here; cast directly to size_t it would turn into a huge size.
    NSPlatform::CJpegDecoder jpeg(fData, std::size_t(std::max<s32>(fLength, 0)));
    jpeg.ReadHeader();
    // The size is checked before the casts to s16 below, which could otherwise change the value.
    if (jpeg.ImageWidth() < 1 || jpeg.ImageWidth() > u32(kMaxBitmapHeight) ||
        jpeg.ImageHeight() < 1 || jpeg.ImageHeight() > u32(kMaxBitmapHeight))
        return nullptr;
    auto bitmap = std::make_unique<CBitmap8>(static_cast<s16>(jpeg.ImageWidth()),
                                             static_cast<s16>(jpeg.ImageHeight()), *table);
    u8* pixels = bitmap->OpenEdit();
    const u16 rowBytes = bitmap->GetRowBytes();
    jpeg.StartMapped(map, 256);
    // The bitmap was sized from the header, so output of another size or with more than one byte
    // per pixel would not fit its rows.
    if (jpeg.OutputWidth() != jpeg.ImageWidth() || jpeg.OutputHeight() != jpeg.ImageHeight() ||
        jpeg.OutputComponents() != 1)
        return nullptr;
    // NextRow is used both as the loop condition and to find the destination, so each scanline
    // lands in its own bitmap row.
    while (jpeg.NextRow() < jpeg.OutputHeight())
        jpeg.ReadRow(std::span(pixels + std::size_t(jpeg.NextRow()) * rowBytes, rowBytes));
    jpeg.Finish();
    bitmap->CloseEdit(&pixels);
    return bitmap;
}

std::unique_ptr<CABCBitmap> CJPEGDecoder::RunToDirectPixel(u8 depth) const
{
    if (depth != 16 && depth != 32)
        return nullptr;
    NSPlatform::CJpegDecoder jpeg(fData, std::size_t(std::max<s32>(fLength, 0)));
    jpeg.ReadHeader();
    // Depth 16 has the smaller limit because its scanline gets only half of the row buffer, at 3
    // bytes per pixel.
    const u32 maxWidth = u32(depth == 16 ? kMaxDitheredRowPixels : kMaxBitmapRowPixels);
    if (jpeg.ImageWidth() < 1 || jpeg.ImageWidth() > maxWidth || jpeg.ImageHeight() < 1 ||
        jpeg.ImageHeight() > u32(kMaxBitmapHeight))
        return nullptr;
    // The depth was checked above, so the null that this call gives for other depths cannot occur.
    auto bitmap = CBitmapUtils::CreateDirectPixelBitmap(
        static_cast<s16>(jpeg.ImageWidth()), static_cast<s16>(jpeg.ImageHeight()), depth);
    u8* pixels = bitmap->OpenEdit();
    const u16 rowBytes = bitmap->GetRowBytes();
    jpeg.StartRgb();
    const u32 width = jpeg.OutputWidth();
    if (width != jpeg.ImageWidth() || jpeg.OutputHeight() != jpeg.ImageHeight() ||
        jpeg.OutputComponents() != 3)
        return nullptr;

    // On the 16-bit path the scanline takes the first half of the row
    // buffer, the error terms of the row above the second.
    constexpr std::size_t kErrorTerms = kBitmapRowBytes / 2;
    const std::span<u8> scanline(gBitmapRow, depth == 16 ? kErrorTerms : kBitmapRowBytes);
    u8 carried[3] = {0, 0, 0};
    // The row buffer is shared and may hold bytes of earlier work; the first row has none above
    // it, so its error terms must start at 0.
    if (depth == 16)
        std::memset(gBitmapRow + kErrorTerms, 0, std::size_t(width) * 3);
    while (jpeg.NextRow() < jpeg.OutputHeight())
    {
        u8* to = pixels + std::size_t(jpeg.NextRow()) * rowBytes;
        jpeg.ReadRow(scanline);
        for (u32 x = 0; x < width; ++x)
        {
            const u8* rgb = gBitmapRow + 3 * x;
            if (depth == 32)
            {
                to[4 * x] = 0;
                to[4 * x + 1] = rgb[0];
                to[4 * x + 2] = rgb[1];
                to[4 * x + 3] = rgb[2];
                continue;
            }
            // Each pixel has three error terms, one per component. DitherComponent reads what the
            // row above left there and overwrites it for the row below.
            u8* terms = gBitmapRow + kErrorTerms + 3 * x;
            const u16 red = DitherComponent(rgb[0], &carried[0], &terms[0]);
            const u16 green = DitherComponent(rgb[1], &carried[1], &terms[1]);
            const u16 blue = DitherComponent(rgb[2], &carried[2], &terms[2]);
            // Packs 5 bits each of red, green and blue, leaving the top bit 0: 12, 13 and 1 give
            // 12288 + 416 + 1 = 12705. The copy below stores the word in the machine's own byte
            // order.
            const u16 word = static_cast<u16>(red * 1024 + green * 32 + blue);
            std::memcpy(to + 2 * x, &word, 2);
        }
    }
    jpeg.Finish();
    bitmap->CloseEdit(&pixels);
    return bitmap;
}

} // namespace NSVostrane
