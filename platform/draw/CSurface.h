#pragma once

#include "platform/draw/CColorTable.h"
#include "platform/draw/CPixelBlock.h"
#include "platform/draw/SColor.h"
#include "platform/draw/SPixelRect.h"

#include <cstdint>
#include <memory>

namespace NSPlatform
{

class CPixelBlockCache;

// A block of pixels in one of the layouts that callers write into directly:
//   1 bit:  leftmost pixel in the most significant bit of a byte; 1 is black.
//   8 bits: an index into the surface's colour table.
//   16 bits: one machine-order word 0RRRRRGGGGGBBBBB.
//   32 bits: four bytes in memory order spare, red, green, blue; the spare byte
//            is written 0 by the renderer and never read.
// Rows are RowBytes() apart (a multiple of 4). The base address stays valid for
// the surface's whole life. New pixels are all zero bytes, unless the surface
// is made with a fill colour. Main thread only.
class CSurface
{
public:
    // depth is 1, 16 or 32; throws XDrawError for any other depth or a size
    // below 0 or above 32767.
    CSurface(int width, int height, int depth);
    // The same, its pixels' memory from the given cache instead of the
    // shared one; the cache must outlive the surface.
    CSurface(int width, int height, int depth, CPixelBlockCache& cache);
    // The same, every pixel the colour (a 32-bit spare byte and the padding
    // at a row's end zero), with each byte written once: for a surface
    // whose first content is a plain colour.
    CSurface(int width, int height, int depth, SColor fill);
    // A surface of the source's depth (1, 16 or 32) and a new size: the
    // source's pixels where the two overlap from the top-left, the colour
    // elsewhere, each byte written once: for a surface that grows or shrinks
    // while it keeps what it shows.
    CSurface(const CSurface& source, int width, int height, SColor fill);
    // An 8-bit surface with a copy of the table.
    CSurface(int width, int height, const CColorTable& table);

    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    int Depth() const { return fDepth; }
    int RowBytes() const { return fRowBytes; }
    SPixelRect Bounds() const { return SPixelRect{0, 0, fWidth, fHeight}; }
    std::uint8_t* Base() { return fPixels.Data(); }
    const std::uint8_t* Base() const { return fPixels.Data(); }
    std::uint8_t* Row(int y) { return fPixels.Data() + std::size_t(y) * fRowBytes; }
    const std::uint8_t* Row(int y) const { return fPixels.Data() + std::size_t(y) * fRowBytes; }

    // The colour table of an 8-bit surface; none for other depths.
    const CColorTable* Table() const { return fTable.get(); }
    CColorTable* Table() { return fTable.get(); }

    // Pixel access by surface coordinates (0, 0 top-left); outside the bounds
    // a read gives black and a write does nothing. A write to 1 or 8 bits picks
    // the nearest representable colour (1 bit: black below half brightness).
    SColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, SColor colour);

    // Row bytes for a width and depth: whole bytes, then up to a multiple of 4.
    static int RowBytesFor(int width, int depth);

private:
    // Checks the size and depth, and sets the row bytes.
    void Shape(int depth);

    int fWidth;
    int fHeight;
    int fDepth;
    int fRowBytes;
    CPixelBlock fPixels;
    std::unique_ptr<CColorTable> fTable;
};

} // namespace NSPlatform
