/*
 * Maps theme ids to fixed colours without keeping state; ids that have no case share the default,
 * so each lookup gives a colour. Each component repeats one byte, as SColor::FromBytes builds it:
 * 0xED becomes 0xEDED.
 */
#include "platform/draw/CThemeColors.h"

namespace NSPlatform
{

SColor CThemeColors::TextColor(std::int16_t id, int)
{
    switch (id)
    {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 13:
    case 16:
    case 19:
        return SColor{0x7F7F, 0x7F7F, 0x7F7F};
    case 14:
        return SColor{0xFFFF, 0xFFFF, 0xFFFF};
    default:
        return SColor{0, 0, 0};
    }
}

SColor CThemeColors::BrushColor(std::int16_t id, int)
{
    switch (id)
    {
    case 9:
        return SColor{0xEDED, 0xEDED, 0xEDED};
    case 10:
        return SColor{0xFFFF, 0xFFFF, 0xFFFF};
    case 12:
        return SColor{0xD9D9, 0xD9D9, 0xD9D9};
    default:
        return SColor{0xEEEE, 0xEEEE, 0xEEEE};
    }
}

SColor CThemeColors::HighlightColor()
{
    return SColor{0xB5B5, 0xD5D5, 0xFFFF};
}

} // namespace NSPlatform
