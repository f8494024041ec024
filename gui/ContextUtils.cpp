/*
 * Fills a menu with lettered slots: a count of 3 appends "Slot A" to "Slot C".
 */
#include "gui/ContextUtils.h"

#include "Vostrane/Core/menus/CMenu.h"

#include <string>

namespace ContextUtils
{

void MakeSlotsMenu(unsigned count, NSVostrane::CMenu& menu, unsigned long value)
{
    for (unsigned slot = 0; slot < count; ++slot)
    {
        NSVostrane::CMenuItemInfo info;
        info.SetName(("Slot " + std::string(1, static_cast<char>('A' + slot))).c_str());
        // The same value for each item; only name or position tells slots apart.
        info.fUserData = static_cast<NSVostrane::u32>(value);
        menu.AppendItem(&info);
    }
}

} // namespace ContextUtils
