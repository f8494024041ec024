#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/SColor.h"

namespace NSPlatform
{
class CSurface;
}

// Drawing-related toolbox helpers of the framework. Main thread only.
namespace NSVostrane
{

// Writes the name of the font with that number (0 the system font, 1 the
// application font) as a zero-terminated string of at most 64 characters;
// an unknown number gives the empty string. name holds at least 65 bytes.
void MacGetFontName(s16 fontNumber, char* name);

// Red, green and blue are each equal.
bool MacAreColorsEqual(const NSPlatform::SColor& a, const NSPlatform::SColor& b);

// Whether the image carries a pixel map's description of its pixels (a
// depth, and at 8 bits a colour table) rather than being a plain bit map of
// one bit per pixel with 1 black and no table. Every surface of this
// platform records its depth, so the one thing left to tell is the layout:
// true for surfaces of 8, 16 and 32 bits, false for a 1-bit surface, and
// false for no surface.
bool MacIsBitMapAPixMap(const NSPlatform::CSurface* bitMap);

// Reads the main screen's palette seed and answers true for every pixel map.
bool MacDoesPixMapHaveSamePaletteAsMainDevice(const NSPlatform::CSurface* pixMap);

} // namespace NSVostrane
