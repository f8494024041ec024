#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

// A rectangle of 32-bit coordinates. The cable shapes keep their boxes and
// pixel extents in it so that shapes whose ends lie near the 16-bit limits of
// window coordinates do not wrap around; whether the edges are inclusive is
// the user's convention. Converting to a 16-bit rectangle saturates.
class CCableExtent
{
public:
    NSVostrane::s32 fLeft = 0;
    NSVostrane::s32 fTop = 0;
    NSVostrane::s32 fRight = 0;
    NSVostrane::s32 fBottom = 0;

    void Offset(NSVostrane::s32 dx, NSVostrane::s32 dy);
    void Grow(NSVostrane::s32 n);
    // Becomes the bounding box of both.
    void Add(const CCableExtent& other);
    // Both with inclusive edges: this lies wholly within the other.
    bool IsInside(const CCableExtent& other) const;
    NSVostrane::CLocalRect ToLocalRect() const;
    static CCableExtent FromRect(const NSVostrane::CRect& rect);

    friend constexpr bool operator==(const CCableExtent&, const CCableExtent&) = default;
};
