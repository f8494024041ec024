#pragma once

#include "Vostrane/Core/support/IntTypes.h"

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

// Reads the main screen's palette seed and answers true for every pixel map.
bool MacDoesPixMapHaveSamePaletteAsMainDevice(const NSPlatform::CSurface* pixMap);

} // namespace NSVostrane
