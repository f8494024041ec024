/*
 * Turns slots and flash bank locations into menu rows, all added through one helper that copies
 * the name into an item and stores the caller's value with it.
 */
#include "gui/menus/ContextUtils.h"

#include "Vostrane/Core/menus/CMenu.h"

#include <string>

namespace
{
constexpr unsigned kLocationsPerBank = 128;

void AppendItem(NSVostrane::CMenu& menu, std::string const& name, unsigned long value)
{
    NSVostrane::CMenuItemInfo info;
    info.SetName(name.c_str());
    info.fUserData = static_cast<NSVostrane::u32>(value);
    menu.AppendItem(&info);
}
} // namespace

namespace ContextUtils
{

void MakeSlotsMenu(unsigned count, NSVostrane::CMenu& menu, unsigned long value)
{
    for (unsigned slot = 0; slot < count; ++slot)
        AppendItem(menu, "Slot " + std::string(1, static_cast<char>('A' + slot)), value);
}

void MakeFlashBankMenu(CFlashData const& flash, NSVostrane::CMenu& menu,
                       CFlashData::TBankNumber bank, unsigned long value)
{
    CFlashData::TBank const& entries = flash.GetBank(bank);
    auto entry = entries.begin();
    // The entries are walked in step with the locations, so the iterator moves on only at a match.
    // This needs them in ascending order of location: with entries at 0 and 5, rows 1 and 6 get
    // names and the others read as empty.
    for (unsigned location = 0; location < kLocationsPerBank; ++location)
    {
        std::string name = std::to_string(location + 1) + "  ";
        if (entry != entries.end() && entry->first.fValue == location)
        {
            name += entry->second.fName;
            ++entry;
        }
        else
            name += "Empty Location";
        AppendItem(menu, name, value);
    }
}

} // namespace ContextUtils
