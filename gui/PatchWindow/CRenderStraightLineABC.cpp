/*
 * Keeps the area to invalidate as a region that is built once and then moved along with the
 * pieces. BuildRegion covers a long line with a row of rectangles and a short one with its box.
 */
#include "gui/PatchWindow/CRenderStraightLineABC.h"

#include "Vostrane/Core/windows/CABCWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace NSVostrane;

void CRenderStraightLineABC::Invalidate(CABCWindow& window) const
{
    window.Invalidate(&fRegion);
}

void CRenderStraightLineABC::Transpose(const TPixel& delta)
{
    CRenderSegmentLineABC::Transpose(delta);
    fRegion.Offset(delta.x, delta.y);
}

// Calls the pure virtual GetCableWidth, so it has to run from the constructor of a class that
// defines it, not from this class's own.
void CRenderStraightLineABC::BuildRegion()
{
    const s32 x1 = fCableSpec.fX1;
    const s32 y1 = fCableSpec.fY1;
    const s32 dx = fCableSpec.fX2 - x1;
    const s32 dy = fCableSpec.fY2 - y1;
    const s32 major = std::max(std::abs(dx), std::abs(dy));
    // Pieces of up to 40 pixels would gain little over the box.
    if (major <= 40)
    {
        const CLocalRect box = GetBoundingBox();
        fRegion.SetRectangle(&box);
        return;
    }
    const bool steep = std::abs(dx) < std::abs(dy);
    const s32 n = major / 40;
    // Half the width, stretched by about the square root of 2 for a line at 45 degrees, plus a
    // margin of 2: a width of 4 gives 4.
    const s32 grow = static_cast<s32>(std::trunc(GetCableWidth() * 1.41 * 0.5 + 2.0));
    fRegion.Empty();
    for (s32 i = 0; i < n; ++i)
    {
        const double from = static_cast<double>(i) / n;
        const double to = static_cast<double>(i + 1) / n;
        const s32 ax = static_cast<s32>(std::trunc(x1 + dx * from));
        const s32 ay = static_cast<s32>(std::trunc(y1 + dy * from));
        const s32 bx = static_cast<s32>(std::trunc(x1 + dx * to));
        const s32 by = static_cast<s32>(std::trunc(y1 + dy * to));
        CCableExtent piece{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
        piece.fTop -= grow;
        piece.fBottom += grow;
        // Thickness is spread along the minor axis, so a steep line also needs room at its sides.
        if (steep)
        {
            piece.fLeft -= grow;
            piece.fRight += grow;
        }
        const CLocalRect rect = piece.ToLocalRect();
        fRegion.OrRectangle(&rect);
    }
}
