#pragma once

#include "platform/draw/SPixelRect.h"

#include <vector>

namespace NSPlatform
{

// An area of pixels held as y-bands: each band covers the rows [top, bottom)
// and holds sorted, disjoint, non-touching x-spans [left, right). Bands are
// sorted, do not overlap, and two touching bands never hold the same spans, so
// that equal areas have equal representations. A value type.
class CBandRegion
{
public:
    struct SBand
    {
        int top;
        int bottom;
        std::vector<int> xs; // pairs left, right
        friend bool operator==(const SBand&, const SBand&) = default;
    };

    CBandRegion() = default;
    explicit CBandRegion(const SPixelRect& rect);

    friend bool operator==(const CBandRegion&, const CBandRegion&) = default;

    void SetRect(const SPixelRect& rect);
    void SetEmpty() { fBands.clear(); }

    void Union(const CBandRegion& other);
    // The same as Union with the rectangle's area, without building it: an
    // empty rectangle or one already inside changes nothing, and only the
    // bands the rectangle reaches or touches are combined anew.
    void UnionRect(const SPixelRect& rect);
    void Intersect(const CBandRegion& other);
    void Subtract(const CBandRegion& other);
    void Xor(const CBandRegion& other);
    void Offset(int dx, int dy);

    bool IsEmpty() const { return fBands.empty(); }
    bool ContainsPoint(int x, int y) const;
    // True when the rectangle and the area share at least one pixel.
    bool IntersectsRect(const SPixelRect& rect) const;
    // True when every pixel of the rectangle is in the area (always true for
    // an empty rectangle).
    bool ContainsRect(const SPixelRect& rect) const;
    // The smallest rectangle holding the area; the empty rectangle when empty.
    SPixelRect Bounds() const;
    // True when the area is exactly one rectangle (or empty).
    bool IsRect() const
    {
        return fBands.size() <= 1 && (fBands.empty() || fBands[0].xs.size() == 2);
    }

    const std::vector<SBand>& Bands() const { return fBands; }

    // Calls f(SPixelRect) for each maximal span of each band that lies in rect.
    template <typename F> void ForEachRectIn(const SPixelRect& rect, F&& f) const
    {
        for (const SBand& band : fBands)
        {
            if (band.bottom <= rect.top)
                continue;
            if (band.top >= rect.bottom)
                break;
            const int top = band.top > rect.top ? band.top : rect.top;
            const int bottom = band.bottom < rect.bottom ? band.bottom : rect.bottom;
            for (std::size_t i = 0; i < band.xs.size(); i += 2)
            {
                const int left = band.xs[i] > rect.left ? band.xs[i] : rect.left;
                const int right = band.xs[i + 1] < rect.right ? band.xs[i + 1] : rect.right;
                if (left < right)
                    f(SPixelRect{left, top, right, bottom});
            }
        }
    }

private:
    // Intersect with one rectangle, in place: bands and spans are cut to it,
    // and bands left equal and touching are joined, so the result is the
    // same representation the general combination gives.
    void ClipToRect(const SPixelRect& rect);
    // Subtract for a region that is one non-empty rectangle, by another.
    void SubtractRectFromRect(const SPixelRect& cut);

    enum class EOp
    {
        kUnion,
        kIntersect,
        kSubtract,
        kXor
    };
    void Combine(const CBandRegion& other, EOp op);

    std::vector<SBand> fBands;
};

} // namespace NSPlatform
