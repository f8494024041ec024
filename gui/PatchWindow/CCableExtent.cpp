/*
 * Moves, grows, merges and compares boxes in full 32-bit arithmetic, and narrows to 16 bits only
 * when ToLocalRect is asked for a window rectangle.
 */
#include "gui/PatchWindow/CCableExtent.h"

#include <algorithm>
#include <limits>

using namespace NSVostrane;

namespace
{
// The clamp comes before the cast: 40000 gives 32767, where a bare cast would wrap to -25536.
s16 Saturate(s32 v)
{
    return static_cast<s16>(
        std::clamp<s32>(v, std::numeric_limits<s16>::min(), std::numeric_limits<s16>::max()));
}
} // namespace

void CCableExtent::Offset(s32 dx, s32 dy)
{
    fLeft += dx;
    fRight += dx;
    fTop += dy;
    fBottom += dy;
}

void CCableExtent::Grow(s32 n)
{
    fLeft -= n;
    fTop -= n;
    fRight += n;
    fBottom += n;
}

void CCableExtent::Add(const CCableExtent& other)
{
    // A default extent counts as a box at the origin: adding (10, 10, 20, 20) to it gives (0, 0,
    // 20, 20).
    fLeft = std::min(fLeft, other.fLeft);
    fTop = std::min(fTop, other.fTop);
    fRight = std::max(fRight, other.fRight);
    fBottom = std::max(fBottom, other.fBottom);
}

bool CCableExtent::IsInside(const CCableExtent& other) const
{
    return fLeft >= other.fLeft && fTop >= other.fTop && fRight <= other.fRight &&
           fBottom <= other.fBottom;
}

CLocalRect CCableExtent::ToLocalRect() const
{
    return CLocalRect(Saturate(fLeft), Saturate(fTop), Saturate(fRight), Saturate(fBottom));
}

CCableExtent CCableExtent::FromRect(const CRect& rect)
{
    return CCableExtent{rect.fLeft, rect.fTop, rect.fRight, rect.fBottom};
}
