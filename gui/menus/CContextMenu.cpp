/*
 * Finds items by command id in the menu tree, annotates their names and keeps adopted submenus
 * alive while items point to them.
 */
#include "gui/menus/CContextMenu.h"

#include "gui/menus/DisposeSubmenues.h"

#include <algorithm>
#include <string>

CContextMenu::CContextMenu(long scriptID) : CMenu(scriptID) {}

void CContextMenu::SetMenuItemChecked(unsigned long commandID, bool check)
{
    SetMenuItemCheck(commandID, check);
}

void CContextMenu::AppendToMenuItemName(unsigned long commandID, const char* text, bool add)
{
    CMenu* menu = nullptr;
    NSVostrane::u16 index = 0;
    if (!CommandIDToMenu(commandID, &menu, &index))
        return;
    NSVostrane::CMenuItemInfo info;
    menu->GetItemInfo(index, &info);
    std::string name(info.fName);
    const std::string suffix = std::string(" (") + (text != nullptr ? text : "") + ")";
    // Removing the suffix first keeps a repeated call from doubling it: "Cut" with "7" stays "Cut
    // (7)". A different text is not replaced, so adding "8" next gives "Cut (7) (8)".
    if (const std::size_t at = name.find(suffix); at != std::string::npos)
        name.erase(at, suffix.size());
    if (add)
        name += suffix;
    info.SetName(name.c_str());
    menu->SetItemInfo(index, &info);
}

NSVostrane::CMenu* CContextMenu::AdoptSubmenu(std::unique_ptr<NSVostrane::CMenu> submenu)
{
    fSubmenus.push_back(std::move(submenu));
    return fSubmenus.back().get();
}

void CContextMenu::DisposeSubmenues()
{
    ::DisposeSubmenues(*this,
                       [this](NSVostrane::CMenu& submenu) {
                           // Matched by address; a submenu that was not adopted here is not freed
                           // by this callback.
                           std::erase_if(fSubmenus, [&submenu](auto const& kept)
                                         { return kept.get() == &submenu; });
                       });
}
