#pragma once

#include "platform/draw/CBandRegion.h"
#include "platform/draw/CPort.h"

namespace NSPlatform
{

// The pen operations on a port. Coordinates are the port's local ones; every
// operation is clipped to the port's drawable area (clip, visible region,
// surface bounds). Fills, frames and lines use the fore colour in the port's
// pen mode. XOR on 32-bit pixels inverts each of the red, green and blue bytes
// by the complement of the pen colour's high byte (the spare byte stays); 16
// bits do the same on the 5-bit fields; 8 bits XOR the index with the pen's
// nearest index; 1 bit inverts where the pen is black. XOR drawn twice gives
// the pixels back, and a black pen inverts fully. Main thread only.
class CRaster
{
public:
    static void FillRect(CPort& port, const SPixelRect& rect);
    // A one-pixel outline just inside the rectangle; each pixel drawn once.
    static void FrameRect(CPort& port, const SPixelRect& rect);
    // From (x1, y1) to (x2, y2), both end pixels drawn, each pixel once.
    static void Line(CPort& port, int x1, int y1, int x2, int y2);
    // Fills with the back colour in copy mode.
    static void EraseRect(CPort& port, const SPixelRect& rect);
    // Fills the region (local coordinates) with the fore colour in pen mode.
    static void FillRegion(CPort& port, const CBandRegion& region);
    static void EraseRegion(CPort& port, const CBandRegion& region);

    // Moves the pixels inside rect by (dx, dy). Returns the part of rect
    // (local coordinates) that no moved pixel covers; that part is erased
    // with the back colour.
    static CBandRegion ScrollRect(CPort& port, const SPixelRect& rect, int dx, int dy);

private:
    static void FillArea(CPort& port, const CBandRegion& area, SColor colour, EPenMode mode);
};

} // namespace NSPlatform
