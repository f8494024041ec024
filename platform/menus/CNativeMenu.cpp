/*
 * Keeps one menu's title and items and raises a counter when they change. Callers count items from
 * 1 and the vector from 0, so each lookup passes `HasItem` before it subtracts 1. The item setters
 * get a pointer or null from `Find`, write through it and end in `Changed`. The registry hears of
 * the object's address when it is built and again when it is destroyed.
 */
#include "platform/menus/CNativeMenu.h"

#include "platform/menus/CMenuRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace NSPlatform
{

CNativeMenu::CNativeMenu(std::int16_t id, std::string_view macRomanTitle)
    : fId(id), fTitle(macRomanTitle)
{
    // Tested before `Born`: a constructor that throws runs no destructor, so a menu announced
    // first would never reach `Gone`.
    if (id == 0)
        throw std::invalid_argument("A menu's id may not be 0");
    CMenuRegistry::Born(this);
}

CNativeMenu::~CNativeMenu()
{
    CMenuRegistry::Gone(this);
}

void CNativeMenu::SetTitle(std::string_view macRoman)
{
    fTitle = std::string(macRoman);
    Changed();
}

void CNativeMenu::SetEnabled(bool enabled)
{
    // An unchanged state leaves the seed alone, so nobody redraws for nothing; `SetTitle` and
    // `SetItemText` raise it even for equal text.
    if (fEnabled == enabled)
        return;
    fEnabled = enabled;
    Changed();
}

void CNativeMenu::InsertItem(std::uint16_t after, std::string_view macRomanText)
{
    if (fItems.size() >= kMaxItems)
        throw std::length_error("A menu holds at most 32767 items");
    // With 3 items, `after` 0 gives index 0, 1 gives index 1 (the new item 2), and 9 is cut to 3,
    // the end.
    const std::size_t at = std::min<std::size_t>(after, fItems.size());
    SMenuItem item;
    item.text = std::string(macRomanText);
    fItems.insert(fItems.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    Changed();
}

void CNativeMenu::DeleteItem(std::uint16_t item)
{
    if (!HasItem(item))
        return;
    // Later items move down one number: after item 2 goes, the old item 3 answers to 2.
    fItems.erase(fItems.begin() + (item - 1));
    Changed();
}

void CNativeMenu::DeleteAllItems()
{
    fItems.clear();
    Changed();
}

const SMenuItem& CNativeMenu::Item(std::uint16_t item) const
{
    if (!HasItem(item))
        throw std::out_of_range("No such menu item");
    return fItems[item - 1u];
}

// The pointer holds only until the next insertion or deletion, so the setters use it at once and
// don't store it.
SMenuItem* CNativeMenu::Find(std::uint16_t item)
{
    return HasItem(item) ? &fItems[item - 1u] : nullptr;
}

void CNativeMenu::SetItemText(std::uint16_t item, std::string_view macRoman)
{
    if (SMenuItem* i = Find(item))
    {
        i->text = std::string(macRoman);
        Changed();
    }
}

void CNativeMenu::SetItemEnabled(std::uint16_t item, bool enabled)
{
    if (SMenuItem* i = Find(item); i && i->enabled != enabled)
    {
        i->enabled = enabled;
        Changed();
    }
}

void CNativeMenu::SetItemMark(std::uint16_t item, std::uint8_t mark)
{
    if (SMenuItem* i = Find(item); i && i->mark != mark)
    {
        i->mark = mark;
        Changed();
    }
}

void CNativeMenu::SetItemCommandKey(std::uint16_t item, std::uint8_t key)
{
    if (SMenuItem* i = Find(item); i && i->commandKey != key)
    {
        i->commandKey = key;
        Changed();
    }
}

void CNativeMenu::SetItemStyle(std::uint16_t item, std::uint8_t style)
{
    if (SMenuItem* i = Find(item); i && i->style != style)
    {
        i->style = style;
        Changed();
    }
}

void CNativeMenu::SetItemSubmenu(std::uint16_t item, std::int16_t submenuId)
{
    if (SMenuItem* i = Find(item); i && i->submenuId != submenuId)
    {
        i->submenuId = submenuId;
        Changed();
    }
}

bool CNativeMenu::IsChoosable(std::uint16_t item) const
{
    if (!fEnabled || !HasItem(item))
        return false;
    const SMenuItem& i = fItems[item - 1u];
    return i.enabled && !i.IsSeparator() && i.submenuId == 0;
}

} // namespace NSPlatform
