/*
 * Looks fonts up by name or number in one small fixed list, scanning from the top; a failed search
 * falls back to the system font, except that asking for the name of an unknown number gives an
 * empty string.
 */
#include "platform/draw/CFontTable.h"

namespace NSPlatform
{

namespace
{
const char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kDejaVuSansMono[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char kLiberationSans[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

struct SEntry
{
    std::int16_t number;
    const char* name;
    const char* file;
};

const SEntry kFonts[] = {
    {0, "Lucida Grande", kDejaVuSans}, {1, "Geneva", kDejaVuSans},     {3, "Geneva", kDejaVuSans},
    {4, "Monaco", kDejaVuSansMono},    {21, "Arial", kLiberationSans},
};
} // namespace

// "Geneva" gives 3, not 1, so number 1 does not survive a trip through its name.
std::int16_t CFontTable::NumberForName(std::string_view name, bool* known)
{
    // The application font is an alias: its name leads to the font itself.
    for (const SEntry& e : kFonts)
        if (e.number != kApplicationFont && name == e.name)
        {
            if (known)
                *known = true;
            return e.number;
        }
    if (known)
        *known = false;
    // Number 0 is also the real number of "Lucida Grande", so only known tells the two cases
    // apart.
    return kSystemFont;
}

std::string CFontTable::NameForNumber(std::int16_t number)
{
    for (const SEntry& e : kFonts)
        if (e.number == number)
            return e.name;
    return std::string();
}

const char* CFontTable::FileForNumber(std::int16_t number)
{
    for (const SEntry& e : kFonts)
        if (e.number == number)
            return e.file;
    return kDejaVuSans;
}

} // namespace NSPlatform
