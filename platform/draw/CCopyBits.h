#pragma once

#include "platform/draw/CPort.h"

namespace NSPlatform
{

// Copies of pixels between ports of any depths, clipped to the source surface
// and to the destination's drawable area; rectangles are in each port's local
// coordinates. A destination of another size than the source is filled by
// nearest-pixel scaling. Depth conversions:
//   1 -> 1 copies bits; 1 -> other depths colours set bits with the
//   destination's fore colour and clear bits with its back colour;
//   8 -> 8 copies indexes when both tables hold the same colours, otherwise
//   goes through colour; to 8 bits picks the nearest entry; to 16 bits keeps
//   the high 5 bits; to 32 bits expands 5-bit fields by repeating their high
//   bits; to 1 bit sets pixels below half brightness.
// Source and destination must not be overlapping parts of one surface
// (CRaster::ScrollRect moves pixels within a port). Main thread only.
class CCopyBits
{
public:
    static void Copy(const CPort& src, const SPixelRect& srcRect, CPort& dst,
                     const SPixelRect& dstRect);
    // Copies where the mask's pixel is set (1, black); the mask is a 1-bit
    // port, maskRect in its local coordinates, of the source rectangle's size.
    static void CopyMasked(const CPort& src, const SPixelRect& srcRect, const CPort& mask,
                           const SPixelRect& maskRect, CPort& dst, const SPixelRect& dstRect);
};

} // namespace NSPlatform
