#pragma once

#include "platform/draw/SColor.h"

#include <cstdint>

namespace NSPlatform
{

// The colours of our own appearance theme, by the theme's text colour and
// brush ids. The same colours serve at every depth; the depth argument is
// what callers ask with and takes no part.
class CThemeColors
{
public:
    // Inactive variants (2, 4, 6, 8, 10, 13, 16, 19) are mid grey, the pressed
    // push button (14) white, every other id black.
    static SColor TextColor(std::int16_t id, int depth);
    // 9 list-view sort column 0xEDED, 10 list-view background white, 12
    // list-view separator 0xD9D9, every other id the dialog grey 0xEEEE.
    static SColor BrushColor(std::int16_t id, int depth);
    // The text selection's colour.
    static SColor HighlightColor();
};

} // namespace NSPlatform
