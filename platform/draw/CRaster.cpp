#include "platform/draw/CRaster.h"

#include "platform/draw/CPixel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace NSPlatform
{

namespace
{

// The pen colour in a surface's layout, worked out once for an operation so
// that its rows and rectangles only write.
struct SPen
{
    EPenMode mode = EPenMode::kCopy;
    int depth = 32;
    bool black = false;       // 1 bit: the pen is black
    std::uint8_t index = 0;   // 8 bits: the nearest index
    std::uint16_t word16 = 0; // 16 bits: the packed colour (copy) or inverting mask (XOR)
    std::uint32_t word32 = 0; // 32 bits: the pixel (copy) or inverting mask (XOR)
};

SPen MakePen(const CSurface& s, SColor colour, EPenMode mode)
{
    SPen pen;
    pen.mode = mode;
    pen.depth = s.Depth();
    const std::uint8_t r = colour.RedByte(), g = colour.GreenByte(), b = colour.BlueByte();
    switch (pen.depth)
    {
    case 1:
        pen.black = CPixel::IsDark(r, g, b);
        break;
    case 8:
        pen.index = s.Table()->NearestIndex(r, g, b);
        break;
    case 16:
        pen.word16 = CPixel::Pack16(r, g, b);
        if (mode == EPenMode::kXor)
            pen.word16 = static_cast<std::uint16_t>(pen.word16 ^ 0x7FFF);
        break;
    default:
    {
        // The spare byte is written 0 by a copy and kept by XOR.
        const std::uint8_t pixel[4] = {0, r, g, b};
        const std::uint8_t mask[4] = {0, static_cast<std::uint8_t>(~r),
                                      static_cast<std::uint8_t>(~g), static_cast<std::uint8_t>(~b)};
        std::memcpy(&pen.word32, mode == EPenMode::kXor ? mask : pixel, 4);
        break;
    }
    }
    return pen;
}

// One byte of a 1-bit row: the pixels of mask set to the pen.
inline void PutBits(std::uint8_t& byte, std::uint8_t mask, const SPen& pen)
{
    if (pen.mode == EPenMode::kXor)
        byte = static_cast<std::uint8_t>(byte ^ mask); // called only for a black pen
    else if (pen.black)
        byte = static_cast<std::uint8_t>(byte | mask);
    else
        byte = static_cast<std::uint8_t>(byte & ~mask);
}

void FillBits(CSurface& s, const SPixelRect& r, const SPen& pen)
{
    if (pen.mode == EPenMode::kXor && !pen.black)
        return; // a white pen inverts nothing
    const int first = r.left >> 3, last = (r.right - 1) >> 3;
    const auto leftMask = static_cast<std::uint8_t>(0xFF >> (r.left & 7));
    const auto rightMask = static_cast<std::uint8_t>(0xFF << (7 - ((r.right - 1) & 7)));
    const std::uint8_t whole = pen.mode == EPenMode::kCopy && !pen.black ? 0x00 : 0xFF;
    for (int y = r.top; y < r.bottom; ++y)
    {
        std::uint8_t* row = s.Row(y);
        if (first == last)
        {
            PutBits(row[first], static_cast<std::uint8_t>(leftMask & rightMask), pen);
            continue;
        }
        PutBits(row[first], leftMask, pen);
        if (pen.mode == EPenMode::kXor)
            for (int i = first + 1; i < last; ++i)
                row[i] = static_cast<std::uint8_t>(~row[i]);
        else
            std::memset(row + first + 1, whole, std::size_t(last - first - 1));
        PutBits(row[last], rightMask, pen);
    }
}

// Inverts the bits of mask in each pixel word of a block `width` words wide
// and `height` rows of `stride` bytes, from row on.
template <class TWord>
void XorWords(std::uint8_t* row, std::size_t stride, int width, int height, TWord mask)
{
    for (int y = 0; y < height; ++y, row += stride)
        for (int x = 0; x < width; ++x)
        {
            TWord w;
            std::memcpy(&w, row + sizeof(TWord) * std::size_t(x), sizeof(TWord));
            w = static_cast<TWord>(w ^ mask);
            std::memcpy(row + sizeof(TWord) * std::size_t(x), &w, sizeof(TWord));
        }
}

// Up to this many pixels a row, rows are written directly rather than
// copied from the first.
constexpr int kNarrow = 4;

// Fills r, which lies inside the surface, with the pen: the depth and mode
// are decided once for the whole rectangle, not for each row or pixel.
void FillBlock(CSurface& s, const SPixelRect& r, const SPen& pen)
{
    const int width = r.Width();
    const int height = r.Height();
    const std::size_t stride = std::size_t(s.RowBytes());
    switch (pen.depth)
    {
    case 1:
        FillBits(s, r, pen);
        return;
    case 8:
    {
        std::uint8_t* row = s.Row(r.top) + r.left;
        const std::uint8_t index = pen.index;
        for (int y = 0; y < height; ++y, row += stride)
        {
            if (pen.mode == EPenMode::kXor)
                for (int x = 0; x < width; ++x)
                    row[x] ^= index;
            else
                std::memset(row, index, std::size_t(width));
        }
        return;
    }
    case 16:
    {
        std::uint8_t* row = s.Row(r.top) + 2 * std::size_t(r.left);
        const std::uint16_t word = pen.word16;
        if (pen.mode == EPenMode::kXor)
        {
            XorWords(row, stride, width, height, word);
            return;
        }
        // The first row pixel by pixel, the others copied from it.
        const std::uint8_t* first = row;
        for (int x = 0; x < width; ++x)
            std::memcpy(row + 2 * x, &word, 2);
        for (int y = 1; y < height; ++y)
        {
            row += stride;
            std::memcpy(row, first, 2 * std::size_t(width));
        }
        return;
    }
    default:
    {
        std::uint8_t* row = s.Row(r.top) + 4 * std::size_t(r.left);
        const std::uint32_t word = pen.word32;
        if (pen.mode == EPenMode::kXor)
        {
            XorWords(row, stride, width, height, word);
            return;
        }
        if (width <= kNarrow)
        {
            // Outlines' sides and other thin columns: a few stores a row.
            for (int y = 0; y < height; ++y, row += stride)
                for (int x = 0; x < width; ++x)
                    std::memcpy(row + 4 * x, &word, 4);
            return;
        }
        // The first row word by word, the others copied from it.
        std::fill_n(reinterpret_cast<std::uint32_t*>(row), width, word);
        const std::uint8_t* first = row;
        for (int y = 1; y < height; ++y)
        {
            row += stride;
            std::memcpy(row, first, 4 * std::size_t(width));
        }
        return;
    }
    }
}

// Fills target (surface coordinates) where it meets the drawable area.
void FillClipped(CSurface& s, const CBandRegion& drawable, const SPixelRect& target,
                 const SPen& pen)
{
    if (target.IsEmpty())
        return;
    drawable.ForEachRectIn(target, [&](const SPixelRect& r) { FillBlock(s, r, pen); });
}

} // namespace

void CRaster::FillArea(CPort& port, const CBandRegion& area, SColor colour, EPenMode mode)
{
    CSurface* s = port.Surface();
    if (!s || area.IsEmpty())
        return;
    const CBandRegion& drawable = port.DrawableArea();
    const SPen pen = MakePen(*s, colour, mode);
    const int ox = port.OriginX(), oy = port.OriginY();
    // The common cases meet one rectangle with a region: its rectangles are
    // visited directly, with no region built for the intersection.
    if (area.IsRect())
    {
        FillClipped(*s, drawable, area.Bounds().Offset(-ox, -oy), pen);
        return;
    }
    if (drawable.IsRect())
    {
        if (!drawable.IsEmpty())
            area.ForEachRectIn(drawable.Bounds().Offset(ox, oy), [&](const SPixelRect& r)
                               { FillBlock(*s, r.Offset(-ox, -oy), pen); });
        return;
    }
    CBandRegion target = area;
    target.Offset(-ox, -oy);
    target.Intersect(drawable);
    target.ForEachRectIn(s->Bounds(), [&](const SPixelRect& r) { FillBlock(*s, r, pen); });
}

void CRaster::FillRect(CPort& port, const SPixelRect& rect)
{
    CSurface* s = port.Surface();
    if (!s || rect.IsEmpty())
        return;
    const SPen pen = MakePen(*s, port.State().fore, port.State().penMode);
    FillClipped(*s, port.DrawableArea(), rect.Offset(-port.OriginX(), -port.OriginY()), pen);
}

void CRaster::FrameRect(CPort& port, const SPixelRect& rect)
{
    CSurface* s = port.Surface();
    if (!s || rect.IsEmpty())
        return;
    const SPen pen = MakePen(*s, port.State().fore, port.State().penMode);
    const CBandRegion& drawable = port.DrawableArea();
    const SPixelRect r = rect.Offset(-port.OriginX(), -port.OriginY());
    // Four disjoint sides, so that XOR meets each pixel once: the top and
    // bottom rows whole, the columns between them.
    FillClipped(*s, drawable, SPixelRect{r.left, r.top, r.right, r.top + 1}, pen);
    if (r.Height() < 2)
        return;
    FillClipped(*s, drawable, SPixelRect{r.left, r.bottom - 1, r.right, r.bottom}, pen);
    FillClipped(*s, drawable, SPixelRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, pen);
    if (r.Width() >= 2)
        FillClipped(*s, drawable, SPixelRect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, pen);
}

void CRaster::Line(CPort& port, int x1, int y1, int x2, int y2)
{
    CSurface* s = port.Surface();
    if (!s)
        return;
    if (x1 == x2 || y1 == y2)
    {
        const SPixelRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                           std::max(y1, y2) + 1};
        FillRect(port, r);
        return;
    }
    const CBandRegion& drawable = port.DrawableArea();
    const SPen pen = MakePen(*s, port.State().fore, port.State().penMode);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;)
    {
        const int px = x - port.OriginX(), py = y - port.OriginY();
        if (drawable.ContainsPoint(px, py))
            FillBlock(*s, SPixelRect{px, py, px + 1, py + 1}, pen);
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y += sy;
        }
    }
}

void CRaster::EraseRect(CPort& port, const SPixelRect& rect)
{
    CSurface* s = port.Surface();
    if (!s || rect.IsEmpty())
        return;
    const SPen pen = MakePen(*s, port.State().back, EPenMode::kCopy);
    FillClipped(*s, port.DrawableArea(), rect.Offset(-port.OriginX(), -port.OriginY()), pen);
}

void CRaster::FillRegion(CPort& port, const CBandRegion& region)
{
    FillArea(port, region, port.State().fore, port.State().penMode);
}

void CRaster::EraseRegion(CPort& port, const CBandRegion& region)
{
    FillArea(port, region, port.State().back, EPenMode::kCopy);
}

CBandRegion CRaster::ScrollRect(CPort& port, const SPixelRect& rect, int dx, int dy)
{
    CSurface* s = port.Surface();
    CBandRegion uncovered(rect);
    if (!s || rect.IsEmpty())
        return CBandRegion();
    // Pixels that can move: those of rect that lie in the drawable area, both
    // where they come from and where they land.
    CBandRegion movable = port.DrawableArea();
    movable.Offset(port.OriginX(), port.OriginY());
    movable.Intersect(CBandRegion(rect));
    CBandRegion landed = movable;
    landed.Offset(dx, dy);
    landed.Intersect(movable);
    uncovered.Subtract(landed);

    // Copy through a buffer of the rect's rows, so that overlap does not matter.
    const SPixelRect src = rect.Offset(-port.OriginX(), -port.OriginY()).Intersect(s->Bounds());
    if (!src.IsEmpty() && !landed.IsEmpty())
    {
        const int bpp = s->Depth();
        std::vector<std::vector<std::uint8_t>> rows(std::size_t(src.Height()));
        for (int y = src.top; y < src.bottom; ++y)
            rows[std::size_t(y - src.top)].assign(s->Row(y), s->Row(y) + s->RowBytes());
        CBandRegion target = landed;
        target.Offset(-port.OriginX(), -port.OriginY());
        target.ForEachRectIn(
            s->Bounds(),
            [&](const SPixelRect& r)
            {
                for (int y = r.top; y < r.bottom; ++y)
                {
                    const std::uint8_t* from = rows[std::size_t(y - dy - src.top)].data();
                    std::uint8_t* to = s->Row(y);
                    for (int x = r.left; x < r.right; ++x)
                    {
                        const int fx = x - dx;
                        if (bpp == 1)
                        {
                            const bool bit = from[fx >> 3] & (0x80 >> (fx & 7));
                            const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
                            to[x >> 3] = bit ? (to[x >> 3] | mask) : (to[x >> 3] & ~mask);
                        }
                        else
                        {
                            const int bytes = bpp / 8;
                            std::memcpy(to + x * bytes, from + fx * bytes, std::size_t(bytes));
                        }
                    }
                }
            });
    }
    EraseRegion(port, uncovered);
    return uncovered;
}

} // namespace NSPlatform
