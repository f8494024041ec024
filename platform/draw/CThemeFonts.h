#pragma once

#include <cstdint>
#include <string>

namespace NSPlatform
{

// The fonts of our appearance theme: 0 system (13 pixels), 1 small system
// (11), 2 small emphasized system (11, bold), 3 views (12), 6 labels (10),
// for the small labels of a compact layout; all in the system font. Any
// other id gives the system font.
class CThemeFonts
{
public:
    struct SThemeFont
    {
        std::string name;
        int size = 0;
        std::uint8_t face = 0; // bold 1, italic 2, underline 4
    };
    static SThemeFont Get(std::int16_t id);
};

} // namespace NSPlatform
