#pragma once

#include "Vostrane/Core/menus/CMenu.h"

// The application menu, the first menu of the bar: its first item is the
// About item (the text of a string id and a command of the program's), then
// a divider record. The desktop adds no items of its own to it here, so the
// records for such items (command kSystemItemCommandID) stay empty; the
// divider is a record only, with no platform item, as it stands for the
// desktop's own divider.
//
// Title: the program's name (the desktop has no apple symbol to show). Main
// thread only.
namespace NSVostrane
{

class CMacAppleMenu : public CMenu
{
public:
    // Items the desktop put into this menu.
    static constexpr TMenuCommandID kSystemItemCommandID = 0x80000001;

    // The About item's text is the string of aboutStringID (at most 64
    // characters); the string manager's failures pass on.
    CMacAppleMenu(long aboutStringID, unsigned long aboutCommandID);
    ~CMacAppleMenu() override = default;

    // Disables every item that is neither a divider nor the desktop's; the
    // About item starts each menu set-up disabled. Removes nothing.
    void ResetAllItems() override;
    // The choice of an item the desktop put here: nothing to do.
    void HandleSystemMenus(long) {}
};

} // namespace NSVostrane
