/*
 * Chooses size and face by theme font id, while the name is looked up in CFontTable on each call;
 * id 0 has no case and uses the default.
 */
#include "platform/draw/CThemeFonts.h"

#include "platform/draw/CFontTable.h"

namespace NSPlatform
{

CThemeFonts::SThemeFont CThemeFonts::Get(std::int16_t id)
{
    const std::string system = CFontTable::NameForNumber(CFontTable::kSystemFont);
    switch (id)
    {
    case 1:
        return SThemeFont{system, 11, 0};
    case 2:
        return SThemeFont{system, 11, 1};
    case 3:
        return SThemeFont{system, 12, 0};
    case 6:
        return SThemeFont{system, 10, 0};
    default:
        return SThemeFont{system, 13, 0};
    }
}

} // namespace NSPlatform
