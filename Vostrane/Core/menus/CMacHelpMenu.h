#pragma once

#include "Vostrane/Core/menus/CMenu.h"

// The Help menu: the desktop's own help items (none on this desktop) and
// then the program's items from a menu script, whose commands the program
// handles (normally by opening a page of its help book, CMacHelp). The menu
// is titled "Help"; the program appends it to its bar last, so that it
// stands at the right end as the desktop's Help menu does.
//
// The item records start with one record (command kSystemItemCommandID) for
// each of the desktop's items. Main thread only.
namespace NSVostrane
{

class CMacHelpMenu : public CMenu
{
public:
    // Items the desktop put into this menu.
    static constexpr TMenuCommandID kSystemItemCommandID = 0x800001F5;

    // The Help menu with the items of the menu script (its title part is not
    // used), after a divider when the desktop has items of its own there.
    // The string manager's failures pass on.
    explicit CMacHelpMenu(long scriptID);
    // The Help menu with the desktop's items only.
    CMacHelpMenu();
    ~CMacHelpMenu() override = default;

    // Disables the program's own items only; removes nothing.
    void ResetAllItems() override;

    u16 CountSystemItems() const { return fSystemItemCount; }

private:
    void AddSystemItems();

    u16 fSystemItemCount = 0;
};

} // namespace NSVostrane
