/*
 * Creates pixel surfaces and reads and writes their single pixels. Each constructor first checks
 * the size, then works out the row bytes, and only then takes memory from a block cache, since the
 * block's size depends on both. Surfaces without a fill colour start from zeroed memory; the two
 * filling constructors take memory that is not cleared and must write every byte themselves, row
 * padding included.
 */
#include "platform/draw/CSurface.h"

#include "platform/draw/CPixel.h"
#include "platform/draw/CPixelBlockCache.h"
#include "platform/draw/XDrawError.h"

#include <algorithm>
#include <cstring>

namespace NSPlatform
{

namespace
{
void CheckSize(int width, int height)
{
    if (width < 0 || height < 0 || width > 32767 || height > 32767)
        throw XDrawError("surface size out of range");
}

// Pixels for a constructor that writes every one of them itself; the byte
// past the last row is zero.
CPixelBlock PixelsForOverwrite(std::size_t size)
{
    // One byte more than the pixels is taken, so even a surface of no pixels has a block of one
    // byte.
    CPixelBlock pixels = CPixelBlockCache::Shared().Take(size + 1, false);
    pixels.Data()[size] = 0;
    return pixels;
}

// Zero pixels, and a zero byte past the last row.
CPixelBlock ZeroPixels(std::size_t size, CPixelBlockCache& cache = CPixelBlockCache::Shared())
{
    return cache.Take(size + 1, true);
}
} // namespace

int CSurface::RowBytesFor(int width, int depth)
{
    // Rounds up to whole bytes, then to a multiple of 4: 33 pixels at 1 bit need 5 bytes and get
    // 8.
    const long bytes = (long(width) * depth + 7) / 8;
    return static_cast<int>((bytes + 3) & ~3L);
}

void CSurface::Shape(int depth)
{
    CheckSize(fWidth, fHeight);
    if (depth != 1 && depth != 16 && depth != 32)
        throw XDrawError("surface depth must be 1, 16 or 32 (8 needs a colour table)");
    fRowBytes = RowBytesFor(fWidth, depth);
}

CSurface::CSurface(int width, int height, int depth)
    : fWidth(width), fHeight(height), fDepth(depth), fRowBytes(0)
{
    Shape(depth);
    fPixels = ZeroPixels(std::size_t(fRowBytes) * std::size_t(height));
}

CSurface::CSurface(int width, int height, int depth, CPixelBlockCache& cache)
    : fWidth(width), fHeight(height), fDepth(depth), fRowBytes(0)
{
    Shape(depth);
    fPixels = ZeroPixels(std::size_t(fRowBytes) * std::size_t(height), cache);
}

CSurface::CSurface(int width, int height, int depth, SColor fill)
    : fWidth(width), fHeight(height), fDepth(depth), fRowBytes(0)
{
    Shape(depth);
    const std::size_t rowBytes = std::size_t(fRowBytes);
    fPixels = PixelsForOverwrite(rowBytes * std::size_t(height));
    // With no rows the block holds only the extra byte, so clearing row 0 would write past its
    // end.
    if (height == 0)
        return;
    // Clears the padding too, which SetPixel never reaches; the finished row is then copied to the
    // others.
    std::memset(Row(0), 0, rowBytes);
    for (int x = 0; x < width; ++x)
        SetPixel(x, 0, fill);
    for (int y = 1; y < height; ++y)
        std::memcpy(Row(y), Row(0), rowBytes);
}

CSurface::CSurface(const CSurface& source, int width, int height, SColor fill)
    : fWidth(width), fHeight(height), fDepth(source.fDepth), fRowBytes(0)
{
    // An 8-bit source throws here, as this constructor copies no colour table.
    Shape(fDepth);
    const std::size_t rowBytes = std::size_t(fRowBytes);
    fPixels = PixelsForOverwrite(rowBytes * std::size_t(height));
    if (height == 0)
        return;
    const CSurface fillRow(width, 1, fDepth, fill);
    const int keptRows = std::min(height, source.fHeight);
    const int keptWidth = std::min(width, source.fWidth);
    // Whole bytes of kept pixels are copied; a 1-bit row's last kept pixels
    // that share a byte with filled ones are set one by one.
    const std::size_t keptBytes = std::size_t(keptWidth) * std::size_t(fDepth) / 8;
    // At 1 bit, 13 kept pixels give 1 whole byte, so pixels 8 to 12 are left for the loop below.
    // At 16 and 32 bits this equals keptWidth and that loop does nothing.
    const int keptInBytes = static_cast<int>(keptBytes * 8 / std::size_t(fDepth));
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* row = Row(y);
        if (y >= keptRows)
        {
            std::memcpy(row, fillRow.Row(0), rowBytes);
            continue;
        }
        std::memcpy(row, source.Row(y), keptBytes);
        // Fills the rest of the row, padding included. It must come before the single pixels are
        // set, because it overwrites the byte they share with the fill.
        std::memcpy(row + keptBytes, fillRow.Row(0) + keptBytes, rowBytes - keptBytes);
        for (int x = keptInBytes; x < keptWidth; ++x)
            SetPixel(x, y, source.GetPixel(x, y));
    }
}

CSurface::CSurface(int width, int height, const CColorTable& table)
    : fWidth(width), fHeight(height), fDepth(8), fRowBytes(0)
{
    // Shape rejects depth 8, so the size is checked and the row bytes are set here instead.
    CheckSize(width, height);
    fRowBytes = RowBytesFor(width, 8);
    fPixels = ZeroPixels(std::size_t(fRowBytes) * std::size_t(height));
    fTable = std::make_unique<CColorTable>(table);
}

SColor CSurface::GetPixel(int x, int y) const
{
    if (!Bounds().Contains(x, y))
        return SColor{};
    // Returns the table's own entry instead of a colour rebuilt from byte components.
    if (fDepth == 8)
        return fTable->Get(Row(y)[x]);
    const CPixel::SRGB8 c = CPixel::Read(Row(y), x, fDepth, fTable.get());
    return SColor::FromBytes(c.r, c.g, c.b);
}

void CSurface::SetPixel(int x, int y, SColor colour)
{
    if (!Bounds().Contains(x, y))
        return;
    CPixel::Write(Row(y), x, fDepth, fTable.get(),
                  CPixel::SRGB8{colour.RedByte(), colour.GreenByte(), colour.BlueByte()});
}

} // namespace NSPlatform
