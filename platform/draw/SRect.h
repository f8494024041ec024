#pragma once

#include <algorithm>

namespace NSPlatform
{

// A rectangle of pixels; right and bottom are exclusive. Empty when it has no
// width or no height.
struct SRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const SRect&, const SRect&) = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    SRect Offset(int dx, int dy) const
    {
        return SRect{left + dx, top + dy, right + dx, bottom + dy};
    }
    SRect Intersect(const SRect& o) const
    {
        SRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
        return r.IsEmpty() ? SRect{} : r;
    }
    SRect Inset(int d) const { return SRect{left + d, top + d, right - d, bottom - d}; }

    // Larger than any surface, smaller than any sum that could overflow.
    static SRect Wide() { return SRect{-32767, -32767, 32767, 32767}; }
};

} // namespace NSPlatform
