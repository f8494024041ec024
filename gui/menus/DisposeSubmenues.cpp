/*
 * Detaches submenus depth first; one set of met menus, shared by the whole recursion, decides
 * which are walked and disposed.
 */
#include "gui/menus/DisposeSubmenues.h"

#include "Vostrane/Core/menus/CMenu.h"

#include <set>

namespace
{
void Walk(NSVostrane::CMenu& menu, std::set<NSVostrane::CMenu const*>& met,
          std::function<void(NSVostrane::CMenu&)> const& dispose)
{
    for (NSVostrane::u16 i = 0; i < menu.CountItems(); ++i)
    {
        NSVostrane::CMenuItemInfo info;
        menu.GetItemInfo(i, &info);
        if (info.fItemType != NSVostrane::CMenuItemInfo::kTypeSubMenu)
            continue;
        NSVostrane::CMenu* submenu = info.fSubMenu;
        // A submenu met before is recognised by its address alone and not touched, as dispose may
        // already have freed it.
        const bool first = submenu != nullptr && met.insert(submenu).second;
        if (first)
            Walk(*submenu, met, dispose);
        info.fItemType = NSVostrane::CMenuItemInfo::kTypeString;
        info.fSubMenu = nullptr;
        menu.SetItemInfo(i, &info);
        if (first)
            dispose(*submenu);
    }
}
} // namespace

void DisposeSubmenues(NSVostrane::CMenu& menu,
                      std::function<void(NSVostrane::CMenu&)> const& dispose)
{
    // The root starts in the set, so an item leading back to it is detached without the root being
    // disposed.
    std::set<NSVostrane::CMenu const*> met{&menu};
    Walk(menu, met, dispose);
}
