#include "platform/draw/CSurface.h"

#include "platform/draw/CPixel.h"
#include "platform/draw/XDrawError.h"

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
} // namespace

int CSurface::RowBytesFor(int width, int depth)
{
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
    fPixels = std::make_unique<std::uint8_t[]>(std::size_t(fRowBytes) * std::size_t(height) + 1);
}

CSurface::CSurface(int width, int height, int depth, SColor fill)
    : fWidth(width), fHeight(height), fDepth(depth), fRowBytes(0)
{
    Shape(depth);
    const std::size_t rowBytes = std::size_t(fRowBytes);
    const std::size_t size = rowBytes * std::size_t(height);
    fPixels = std::make_unique_for_overwrite<std::uint8_t[]>(size + 1);
    fPixels[size] = 0;
    if (height == 0)
        return;
    std::memset(Row(0), 0, rowBytes);
    for (int x = 0; x < width; ++x)
        SetPixel(x, 0, fill);
    for (int y = 1; y < height; ++y)
        std::memcpy(Row(y), Row(0), rowBytes);
}

CSurface::CSurface(int width, int height, const CColorTable& table)
    : fWidth(width), fHeight(height), fDepth(8), fRowBytes(0)
{
    CheckSize(width, height);
    fRowBytes = RowBytesFor(width, 8);
    fPixels = std::make_unique<std::uint8_t[]>(std::size_t(fRowBytes) * std::size_t(height) + 1);
    fTable = std::make_unique<CColorTable>(table);
}

SColor CSurface::GetPixel(int x, int y) const
{
    if (!Bounds().Contains(x, y))
        return SColor{};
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
