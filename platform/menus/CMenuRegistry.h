#pragma once

#include "platform/menus/SMenuChoice.h"

#include <cstdint>
#include <vector>

namespace NSPlatform
{

class CNativeMenu;

// The program's menus by id, as the desktop's menu service knows them. Two
// lists: the menu bar (in bar order) and the hierarchical list (menus that
// serve as sub-menus and pop-ups). A menu is in at most one of them; a
// sub-menu item opens the menu of its id only while that menu is in a list.
// Every `CNativeMenu` that exists is known here too (inserted or not), so
// that a tracking loop can tell whether a menu it shows still exists. The
// registry observes the menus; a menu leaves it when it is destroyed.
// Process-wide; main thread only.
class CMenuRegistry
{
public:
    // Inserts the menu into the menu bar before the bar menu of id `beforeId`,
    // at the end when `beforeId` is 0 or names no bar menu. Nothing when a
    // menu of that id is already in either list.
    static void InsertInBar(CNativeMenu* menu, std::int16_t beforeId = 0);
    // Inserts the menu into the hierarchical list; nothing when a menu of
    // that id is already in either list.
    static void InsertHierarchical(CNativeMenu* menu);
    // Takes the menu of that id out of whichever list holds it (the menu
    // itself is left alone); nothing when none does.
    static void Remove(std::int16_t id);

    // The inserted menu of that id (the bar first, then the hierarchical
    // list), or null.
    static CNativeMenu* Find(std::int16_t id);
    static bool IsInBar(std::int16_t id);
    // The bar's menus in bar order.
    static const std::vector<CNativeMenu*>& BarMenus();
    // Changes whenever the bar's list changes, so that whoever draws the bar
    // knows to look again (each menu has its own seed too).
    static std::uint32_t BarSeed();

    // Whether the menu still exists.
    static bool IsAlive(const CNativeMenu* menu);

    // The item that the command key chooses: the bar's enabled menus in bar
    // order, each item in order, and the sub-menus of enabled items where
    // they stand (depth first). Only enabled items match; letters match in
    // either case. None when no item carries the key (or `key` is 0).
    static SMenuChoice FindCommandKey(std::uint8_t key);

private:
    friend class CNativeMenu;
    static void Born(CNativeMenu* menu);
    static void Gone(CNativeMenu* menu);
};

} // namespace NSPlatform
