#pragma once

#include "platform/menus/SMenuItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSPlatform
{

// One menu as the desktop's menu service keeps it: an id, a title and its
// items, drawn and tracked by `CMenuTracker` (pop-ups) and by a menu bar.
// Owned by whoever made it (the framework's menu object); the registry of
// menus by id (`CMenuRegistry`) only observes it, and a menu leaves the
// registry when it is destroyed.
//
// Items are numbered from 1, as choices report them. Operations on an item
// number that names no item do nothing (and `Item` throws), so a caller's
// stale number cannot reach past the list. Main thread only.
class CNativeMenu
{
public:
    // More items than this are refused.
    static constexpr std::uint16_t kMaxItems = 32767;

    // A menu of no items. `id` must not be 0 (0 means "no menu" in choices).
    CNativeMenu(std::int16_t id, std::string_view macRomanTitle);
    ~CNativeMenu();
    CNativeMenu(const CNativeMenu&) = delete;
    CNativeMenu& operator=(const CNativeMenu&) = delete;

    std::int16_t Id() const { return fId; }
    const std::string& Title() const { return fTitle; }
    void SetTitle(std::string_view macRoman);

    // The menu as a whole: a disabled menu shows all its items grey and none
    // can be chosen (its title is grey on a menu bar).
    bool IsEnabled() const { return fEnabled; }
    void SetEnabled(bool enabled);

    std::uint16_t CountItems() const { return static_cast<std::uint16_t>(fItems.size()); }
    // Inserts an enabled item after item `after` (0: at the top; at or past
    // the count: at the end). Throws std::length_error beyond kMaxItems.
    void InsertItem(std::uint16_t after, std::string_view macRomanText);
    void AppendItem(std::string_view macRomanText) { InsertItem(CountItems(), macRomanText); }
    void DeleteItem(std::uint16_t item);
    void DeleteAllItems();

    // Throws std::out_of_range for a number that names no item.
    const SMenuItem& Item(std::uint16_t item) const;
    bool HasItem(std::uint16_t item) const { return item >= 1 && item <= fItems.size(); }

    void SetItemText(std::uint16_t item, std::string_view macRoman);
    void SetItemEnabled(std::uint16_t item, bool enabled);
    void SetItemMark(std::uint16_t item, std::uint8_t mark);
    void SetItemCommandKey(std::uint16_t item, std::uint8_t key);
    void SetItemStyle(std::uint16_t item, std::uint8_t style);
    void SetItemSubmenu(std::uint16_t item, std::int16_t submenuId);

    // Whether the item can be chosen: it exists, it and the menu are
    // enabled, and it is neither a separator nor an item with a sub-menu.
    bool IsChoosable(std::uint16_t item) const;

    // Changes with every change of the menu, its title or its items, so that
    // whoever shows it knows when to draw it again.
    std::uint32_t Seed() const { return fSeed; }

private:
    SMenuItem* Find(std::uint16_t item);
    void Changed() { ++fSeed; }

    std::int16_t fId;
    std::string fTitle;
    bool fEnabled = true;
    std::vector<SMenuItem> fItems;
    std::uint32_t fSeed = 0;
};

} // namespace NSPlatform
