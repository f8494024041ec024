/*
 * Copies a rectangle of pixels from one port to another, optionally through a 1-bit mask,
 * converting depth and scaling as needed. Both public entries end in DoCopy, which turns the local
 * rectangles into surface coordinates and walks the pieces of the destination's drawable area. For
 * each destination pixel it works back to a source pixel, so enlarging leaves no gaps. Pixels
 * whose source or mask position falls outside its surface are left unchanged.
 */
#include "platform/draw/CCopyBits.h"

#include "platform/draw/CPixel.h"

#include <cstring>

namespace NSPlatform
{

namespace
{

// Compares the colours rather than the seeds, so separately built tables with equal entries also
// match. A missing table matches nothing.
bool SameTables(const CColorTable* a, const CColorTable* b)
{
    return a && b && (a == b || a->Entries() == b->Entries());
}

// Copies with an optional mask; all rectangles already in local coordinates.
void DoCopy(const CPort& src, const SPixelRect& srcRect, const CPort* mask,
            const SPixelRect& maskRect, CPort& dst, const SPixelRect& dstRect)
{
    const CSurface* ss = src.Surface();
    CSurface* ds = dst.Surface();
    const CSurface* ms = mask ? mask->Surface() : nullptr;
    if (!ss || !ds || srcRect.IsEmpty() || dstRect.IsEmpty() || (mask && !ms))
        return;
    // The mask is read below as eight pixels per byte, so another depth would be misread.
    if (ms && ms->Depth() != 1)
        return;
    // Nothing of the target lies in the clip: no pixel changes.
    if (!dst.Clip().IntersectsRect(dstRect))
        return;
    const int sw = srcRect.Width(), sh = srcRect.Height();
    const int dw = dstRect.Width(), dh = dstRect.Height();
    const bool scaled = sw != dw || sh != dh;
    // Source and mask in surface coordinates.
    const int sx0 = srcRect.left - src.OriginX(), sy0 = srcRect.top - src.OriginY();
    // Only the top left corner of the mask rectangle is used; its size is taken to equal the
    // source's, since both share one offset per pixel.
    const int mx0 = mask ? maskRect.left - mask->OriginX() : 0;
    const int my0 = mask ? maskRect.top - mask->OriginY() : 0;
    const SPixelRect srcBounds = ss->Bounds();
    const SPixelRect maskBounds = ms ? ms->Bounds() : SPixelRect{};

    const int sd = ss->Depth(), dd = ds->Depth();
    const CColorTable* st = ss->Table();
    const CColorTable* dt = ds->Table();
    const SColor fore = dst.State().fore, back = dst.State().back;
    const CPixel::SRGB8 foreRGB{fore.RedByte(), fore.GreenByte(), fore.BlueByte()};
    const CPixel::SRGB8 backRGB{back.RedByte(), back.GreenByte(), back.BlueByte()};
    // Equal indexes mean equal colours only when the tables agree; then bytes can be copied
    // without a colour search.
    const bool sameIndexes = sd == 8 && dd == 8 && SameTables(st, dt);

    // The drawable area is walked in surface coordinates, while the clip test above used local
    // ones.
    const SPixelRect target = dstRect.Offset(-dst.OriginX(), -dst.OriginY());
    const CBandRegion& drawable = dst.DrawableArea();
    drawable.ForEachRectIn(
        target,
        [&](const SPixelRect& r)
        {
            for (int y = r.top; y < r.bottom; ++y)
            {
                const int oy = y - target.top;
                // Scaling rounds down: 2 source rows on 4 target rows read rows 0, 0, 1, 1. The
                // product is formed before dividing, as sh / dh alone would lose the fraction.
                const int sy = sy0 + (scaled ? int(long(oy) * sh / dh) : oy);
                if (sy < srcBounds.top || sy >= srcBounds.bottom)
                    continue;
                const std::uint8_t* srow = ss->Row(sy);
                const std::uint8_t* mrow = nullptr;
                if (ms)
                {
                    const int my = my0 + (scaled ? int(long(oy) * sh / dh) : oy);
                    if (my < maskBounds.top || my >= maskBounds.bottom)
                        continue;
                    mrow = ms->Row(my);
                }
                std::uint8_t* drow = ds->Row(y);
                // Fast path: same depth, no scaling, no mask, in bounds.
                if (!scaled && !ms && sd == dd && sd >= 8 && (sd != 8 || sameIndexes))
                {
                    int x0 = r.left, x1 = r.right;
                    // Adding shift to a target x gives the source x. With sx0 5 and target.left 20
                    // it is -15, so a source with columns 0 to 99 limits x to 15 up to, but not
                    // including, 115.
                    const int shift = sx0 - target.left;
                    x0 = std::max(x0, srcBounds.left - shift);
                    x1 = std::min(x1, srcBounds.right - shift);
                    if (x0 < x1)
                    {
                        const int bytes = sd / 8;
                        std::memmove(drow + x0 * bytes, srow + (x0 + shift) * bytes,
                                     std::size_t(x1 - x0) * bytes);
                    }
                    continue;
                }
                for (int x = r.left; x < r.right; ++x)
                {
                    const int ox = x - target.left;
                    const int off = scaled ? int(long(ox) * sw / dw) : ox;
                    const int sx = sx0 + off;
                    if (sx < srcBounds.left || sx >= srcBounds.right)
                        continue;
                    if (mrow)
                    {
                        const int mx = mx0 + off;
                        if (mx < maskBounds.left || mx >= maskBounds.right)
                            continue;
                        if (!(mrow[mx >> 3] & (0x80 >> (mx & 7))))
                            continue;
                    }
                    if (sd == 1)
                    {
                        // The leftmost pixel is the highest bit: x 10 lies in byte 1 under mask
                        // 0x20.
                        const bool set = srow[sx >> 3] & (0x80 >> (sx & 7));
                        if (dd == 1)
                        {
                            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
                            drow[x >> 3] = set ? (drow[x >> 3] | bit) : (drow[x >> 3] & ~bit);
                        }
                        else
                            CPixel::Write(drow, x, dd, dt, set ? foreRGB : backRGB);
                        continue;
                    }
                    if (sameIndexes)
                    {
                        drow[x] = srow[sx];
                        continue;
                    }
                    CPixel::Write(drow, x, dd, dt, CPixel::Read(srow, sx, sd, st));
                }
            }
        });
}

} // namespace

void CCopyBits::Copy(const CPort& src, const SPixelRect& srcRect, CPort& dst,
                     const SPixelRect& dstRect)
{
    // The null mask keeps DoCopy from using the empty mask rectangle.
    DoCopy(src, srcRect, nullptr, SPixelRect{}, dst, dstRect);
}

void CCopyBits::CopyMasked(const CPort& src, const SPixelRect& srcRect, const CPort& mask,
                           const SPixelRect& maskRect, CPort& dst, const SPixelRect& dstRect)
{
    DoCopy(src, srcRect, &mask, maskRect, dst, dstRect);
}

} // namespace NSPlatform
