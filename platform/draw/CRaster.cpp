#include "platform/draw/CRaster.h"

#include "platform/draw/CPixel.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace NSPlatform
{

namespace
{

// Fills [x0, x1) of one row.
void FillSpan(CSurface& s, int y, int x0, int x1, SColor colour, EPenMode mode)
{
    std::uint8_t* row = s.Row(y);
    const std::uint8_t r = colour.RedByte(), g = colour.GreenByte(), b = colour.BlueByte();
    switch (s.Depth())
    {
    case 1:
    {
        const bool black = CPixel::IsDark(r, g, b);
        for (int x = x0; x < x1; ++x)
        {
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
            if (mode == EPenMode::kXor)
            {
                if (black)
                    row[x >> 3] ^= bit;
            }
            else if (black)
                row[x >> 3] |= bit;
            else
                row[x >> 3] &= static_cast<std::uint8_t>(~bit);
        }
        return;
    }
    case 8:
    {
        const std::uint8_t index = s.Table()->NearestIndex(r, g, b);
        if (mode == EPenMode::kXor)
            for (int x = x0; x < x1; ++x)
                row[x] ^= index;
        else
            std::memset(row + x0, index, std::size_t(x1 - x0));
        return;
    }
    case 16:
    {
        if (mode == EPenMode::kXor)
        {
            const std::uint16_t inv = static_cast<std::uint16_t>(CPixel::Pack16(r, g, b) ^ 0x7FFF);
            for (int x = x0; x < x1; ++x)
            {
                std::uint16_t w;
                std::memcpy(&w, row + 2 * x, 2);
                w ^= inv;
                std::memcpy(row + 2 * x, &w, 2);
            }
        }
        else
        {
            const std::uint16_t w = CPixel::Pack16(r, g, b);
            for (int x = x0; x < x1; ++x)
                std::memcpy(row + 2 * x, &w, 2);
        }
        return;
    }
    default:
    {
        if (mode == EPenMode::kXor)
        {
            const std::uint8_t ir = static_cast<std::uint8_t>(~r),
                               ig = static_cast<std::uint8_t>(~g),
                               ib = static_cast<std::uint8_t>(~b);
            for (int x = x0; x < x1; ++x)
            {
                row[4 * x + 1] ^= ir;
                row[4 * x + 2] ^= ig;
                row[4 * x + 3] ^= ib;
            }
        }
        else
        {
            const std::uint8_t pixel[4] = {0, r, g, b};
            std::uint32_t word;
            std::memcpy(&word, pixel, 4);
            std::uint32_t* p = reinterpret_cast<std::uint32_t*>(row) + x0;
            for (int x = x0; x < x1; ++x)
                *p++ = word;
        }
        return;
    }
    }
}

} // namespace

void CRaster::FillArea(CPort& port, const CBandRegion& area, SColor colour, EPenMode mode)
{
    CSurface* s = port.Surface();
    if (!s)
        return;
    const CBandRegion& drawable = port.DrawableArea();
    CBandRegion target = area;
    target.Offset(-port.OriginX(), -port.OriginY());
    target.Intersect(drawable);
    target.ForEachRectIn(s->Bounds(),
                         [&](const SPixelRect& r)
                         {
                             for (int y = r.top; y < r.bottom; ++y)
                                 FillSpan(*s, y, r.left, r.right, colour, mode);
                         });
}

void CRaster::FillRect(CPort& port, const SPixelRect& rect)
{
    CSurface* s = port.Surface();
    if (!s || rect.IsEmpty())
        return;
    const SPixelRect target = rect.Offset(-port.OriginX(), -port.OriginY());
    const CBandRegion& drawable = port.DrawableArea();
    const SColor colour = port.State().fore;
    const EPenMode mode = port.State().penMode;
    drawable.ForEachRectIn(target,
                           [&](const SPixelRect& r)
                           {
                               for (int y = r.top; y < r.bottom; ++y)
                                   FillSpan(*s, y, r.left, r.right, colour, mode);
                           });
}

void CRaster::FrameRect(CPort& port, const SPixelRect& rect)
{
    if (rect.IsEmpty())
        return;
    CBandRegion outline(rect);
    outline.Subtract(CBandRegion(rect.Inset(1)));
    FillArea(port, outline, port.State().fore, port.State().penMode);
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
    const SColor colour = port.State().fore;
    const EPenMode mode = port.State().penMode;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;)
    {
        const int px = x - port.OriginX(), py = y - port.OriginY();
        if (drawable.ContainsPoint(px, py))
            FillSpan(*s, py, px, px + 1, colour, mode);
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
    EraseRegion(port, CBandRegion(rect));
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
