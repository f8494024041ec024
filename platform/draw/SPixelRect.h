#pragma once

#include "platform/Geometry/SRect.h"

#include <algorithm>

namespace NSPlatform
{

// A rectangle of pixels as the drawing services work with it: int edges, so
// that offsets and insets of 16-bit rectangles cannot overflow; right and
// bottom are exclusive. Empty when it has no width or no height.
struct SPixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const SPixelRect&, const SPixelRect&) = default;

    // From the platform's 16-bit rectangle record.
    static SPixelRect From(const SRect& r) { return SPixelRect{r.left, r.top, r.right, r.bottom}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    SPixelRect Offset(int dx, int dy) const
    {
        return SPixelRect{left + dx, top + dy, right + dx, bottom + dy};
    }
    SPixelRect Intersect(const SPixelRect& o) const
    {
        SPixelRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                     std::min(bottom, o.bottom)};
        return r.IsEmpty() ? SPixelRect{} : r;
    }
    SPixelRect Inset(int d) const { return SPixelRect{left + d, top + d, right - d, bottom - d}; }

    // Larger than any surface, smaller than any sum that could overflow.
    static SPixelRect Wide() { return SPixelRect{-32767, -32767, 32767, 32767}; }
};

} // namespace NSPlatform
