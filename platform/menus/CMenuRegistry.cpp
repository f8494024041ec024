/*
 * Holds the process-wide lists of menus and answers look-ups by id, by pointer and by command key.
 * Born and Gone keep the list of living menus, and the insert and remove calls fill the bar and
 * hierarchical lists, refusing an id that either one holds. The key search walks the bar and
 * follows sub-menu ids back through Find, so a sub-menu that is in neither list is not searched.
 */
#include "platform/menus/CMenuRegistry.h"

#include "platform/menus/CNativeMenu.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
// The pointers are not owned. Look-ups call Id() through them, so Gone has to run for a menu
// before its memory goes.
struct SRegistry
{
    std::vector<CNativeMenu*> alive;
    std::vector<CNativeMenu*> bar;
    std::vector<CNativeMenu*> hierarchical;
    std::uint32_t barSeed = 0;
};

// Built on first use, so a menu created during static initialisation still finds it ready.
SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

CNativeMenu* FindIn(const std::vector<CNativeMenu*>& list, std::int16_t id)
{
    const auto it =
        std::find_if(list.begin(), list.end(), [id](CNativeMenu* m) { return m->Id() == id; });
    return it == list.end() ? nullptr : *it;
}

// Folds only 'a' to 'z': 'o' becomes 'O', while digits, signs and bytes above 'z' stay as they
// are.
std::uint8_t Folded(std::uint8_t key)
{
    return key >= 'a' && key <= 'z' ? static_cast<std::uint8_t>(key - 'a' + 'A') : key;
}

// Depth first through the menu and the sub-menus of its enabled items;
// `visited` keeps a menu that opens itself (directly or not) from looping.
SMenuChoice FindKeyIn(const CNativeMenu& menu, std::uint8_t key,
                      std::vector<const CNativeMenu*>& visited)
{
    if (!menu.IsEnabled() || std::find(visited.begin(), visited.end(), &menu) != visited.end())
        return {};
    // A menu is marked once per search, not per path: if it held no match the first time, a second
    // way into it could not find one either.
    visited.push_back(&menu);
    for (std::uint16_t n = 1; n <= menu.CountItems(); ++n)
    {
        const SMenuItem& item = menu.Item(n);
        if (!item.enabled || item.IsSeparator())
            continue;
        if (item.submenuId != 0)
        {
            if (const CNativeMenu* sub = CMenuRegistry::Find(item.submenuId))
            {
                const SMenuChoice found = FindKeyIn(*sub, key, visited);
                if (!found.IsNone())
                    return found;
            }
            // An item with a sub-menu never matches by its own key, even when its sub-menu is not
            // found.
            continue;
        }
        if (item.commandKey != 0 && Folded(item.commandKey) == key)
            return SMenuChoice{menu.Id(), n};
    }
    return {};
}
} // namespace

void CMenuRegistry::Born(CNativeMenu* menu)
{
    Registry().alive.push_back(menu);
}

void CMenuRegistry::Gone(CNativeMenu* menu)
{
    SRegistry& r = Registry();
    // Erasing compares addresses and does not call into the menu, so this also works while the
    // menu is being destroyed.
    std::erase(r.alive, menu);
    std::erase(r.hierarchical, menu);
    if (std::erase(r.bar, menu) > 0)
        ++r.barSeed;
}

void CMenuRegistry::InsertInBar(CNativeMenu* menu, std::int16_t beforeId)
{
    if (!menu || Find(menu->Id()))
        return;
    SRegistry& r = Registry();
    auto at = r.bar.end();
    // When no menu has that id the search yields end(), so the insert appends. With ids 1, 2, 3
    // and beforeId 3 the new menu lands between 2 and 3.
    if (beforeId != 0)
        at = std::find_if(r.bar.begin(), r.bar.end(),
                          [beforeId](CNativeMenu* m) { return m->Id() == beforeId; });
    r.bar.insert(at, menu);
    ++r.barSeed;
}

void CMenuRegistry::InsertHierarchical(CNativeMenu* menu)
{
    if (!menu || Find(menu->Id()))
        return;
    Registry().hierarchical.push_back(menu);
}

void CMenuRegistry::Remove(std::int16_t id)
{
    SRegistry& r = Registry();
    if (CNativeMenu* m = FindIn(r.bar, id))
    {
        std::erase(r.bar, m);
        ++r.barSeed;
    }
    else if (CNativeMenu* h = FindIn(r.hierarchical, id))
        std::erase(r.hierarchical, h);
}

CNativeMenu* CMenuRegistry::Find(std::int16_t id)
{
    const SRegistry& r = Registry();
    if (CNativeMenu* m = FindIn(r.bar, id))
        return m;
    return FindIn(r.hierarchical, id);
}

bool CMenuRegistry::IsInBar(std::int16_t id)
{
    return FindIn(Registry().bar, id) != nullptr;
}

// This is the live list, not a copy: inserting or removing a bar menu invalidates iterators a
// caller holds on it.
const std::vector<CNativeMenu*>& CMenuRegistry::BarMenus()
{
    return Registry().bar;
}

std::uint32_t CMenuRegistry::BarSeed()
{
    return Registry().barSeed;
}

bool CMenuRegistry::IsAlive(const CNativeMenu* menu)
{
    // Compares the address without reading through it, so the pointer of a menu already destroyed
    // may be passed.
    const auto& alive = Registry().alive;
    return menu && std::find(alive.begin(), alive.end(), menu) != alive.end();
}

SMenuChoice CMenuRegistry::FindCommandKey(std::uint8_t key)
{
    if (key == 0)
        return {};
    const std::uint8_t folded = Folded(key);
    std::vector<const CNativeMenu*> visited;
    for (const CNativeMenu* menu : Registry().bar)
    {
        const SMenuChoice found = FindKeyIn(*menu, folded, visited);
        if (!found.IsNone())
            return found;
    }
    return {};
}

} // namespace NSPlatform
