#pragma once

#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

namespace NSPlatform
{
class CNativeMenu;
}

namespace NSVostrane
{

class CABCWindow;
class CMenuBar;
class CMenuScript;

// One menu: a platform menu (`NSPlatform::CNativeMenu`) and a parallel list
// of item records, index 0 first. Shown on the menu bar, as a sub-menu of
// another menu's item, or as a pop-up (`DoContextMenu`, pop-up buttons).
//
// Ids: every menu gets a platform menu id from 128 to 10127, the lowest that
// no other menu uses. A new menu is in the platform's hierarchical list, so
// it can serve as a sub-menu or pop-up at once; the menu bar moves it to the
// bar (`fOnMenuBarFlag`).
//
// Ownership: a menu owns its item records and its platform menu; it does not
// own the sub-menus its items open. A sub-menu that goes is taken off the
// items that open it. `gMenuList` lists every menu that exists, in order of
// creation. Operations by index throw XBase for an index that names no item
// (an insertion may name the count, which appends). Main thread only.
class CMenu
{
public:
    // The command ids of window-list items: kWindowListCommandID + the
    // window's index in the window list.
    static constexpr TMenuCommandID kWindowListCommandID = 0x800000C9;
    static constexpr u16 kFirstMenuID = 128;
    static constexpr u16 kLastMenuID = 10127;
    // The index DoContextMenu reports when nothing was chosen.
    static constexpr u16 kNoItemChosen = 666;

    // An empty menu titled "Dummy menu name".
    CMenu();
    // An empty menu with that title (Mac Roman), help id and navigation key.
    CMenu(const char* title, unsigned long helpID, char navKey);
    // A menu built from the menu script of that text id ("VMNU" entry, read
    // with at most 3000 characters; see CMenuScript): its title, help id,
    // navigation key and items. The string manager's failures pass on; a
    // failure while the items are added disposes of the menu first.
    explicit CMenu(long scriptID);
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu();

    // Leaves gMenuList and the platform's lists, frees the platform menu and
    // the item records. Safe to call twice.
    void Dispose();

    // Appends the script's items: dividers, and disabled plain items with
    // their command ids, help ids, shortcut and navigation keys.
    void AddItemsFromScript(const CMenuScript& script);

    u16 CountItems() const;
    // Appends a copy of the record.
    void AppendItem(const CMenuItemInfo* info);
    // Appends an enabled plain item (text cut to 64 characters).
    void AppendItem(const char* text, unsigned long commandID);
    void AppendItem(const char* text, unsigned long helpID, unsigned long commandID);
    // Inserts a copy of the record before the item at index (index = count
    // appends). std::bad_alloc when memory is short.
    void InsertItem(u16 index, const CMenuItemInfo* info);
    void GetItemInfo(u16 index, CMenuItemInfo* info) const;
    // Replaces the record and shows it.
    void SetItemInfo(u16 index, const CMenuItemInfo* info);
    TMenuCommandID GetCommandID(u16 index) const;
    void SetCommandID(u16 index, unsigned long commandID);
    void EnableItem(u16 index, bool enable);
    // Plain items only; other kinds are left as they are.
    void CheckItem(u16 index, bool check);
    // By command id in this menu and its sub-menus (depth first, each
    // sub-menu where its item stands); nothing when no item carries it.
    void SetMenuItemEnable(unsigned long commandID, bool enable);
    void SetMenuItemCheck(unsigned long commandID, bool check);
    // The sub-menu of a kTypeSubMenu item, else null.
    CMenu* GetSubMenu(u16 index) const;
    // Turns the item into a sub-menu item that opens the menu (not owned).
    void SetSubMenu(u16 index, CMenu* subMenu);
    // The menu (this one or a sub-menu) and the index of the first item that
    // carries the command id; false when none does.
    bool CommandIDToMenu(unsigned long commandID, CMenu** menu, u16* index);
    void DeleteItem(u16 index);
    // The last first.
    void DeleteAllItems();
    // The items whose command id lies in [firstID, firstID + count).
    void DeleteItemRange(unsigned long firstID, unsigned long count);
    void DeleteAllAutoDeleteItems();
    void UncheckAllItems();
    // Before a menu set-up: every item disabled and unchecked, every
    // sub-menu reset in turn, then the auto-delete items removed.
    virtual void ResetAllItems();
    // For each shown window of the window list that wants to be on the
    // Windows menu and has a name for it (GetWindowsMenuName), an enabled,
    // auto-deleted item at index, index + 1, ...: that name (LimitItemString), command id
    // kWindowListCommandID + its list index, the help id, checked when it is
    // the front window. True when it inserted any.
    bool InsertWindowList(u16 index, unsigned long helpID);
    // The same, preceded by an auto-deleted divider when any was inserted.
    bool InsertDividerAndWindowList(u16 index, unsigned long helpID);
    // Copies of all items of source at index, index + 1, ...; auto-deleted
    // when autoDelete.
    void InsertMenuContents(u16 index, const CMenu* source, bool autoDelete);
    // Takes source's help id and navigation key and copies of its items.
    void Copy(const CMenu* source);

    // Pops the menu up at the global point (h, v), its second item under the
    // pointer, and tracks the mouse. index := 666 and menu := null first;
    // false for a menu without items or when nothing was chosen; otherwise
    // the chosen item's index (from 0) and the menu (this or a sub-menu) it
    // belongs to, and true. With a window, the release of the mouse button
    // goes to the view that holds the mouse capture.
    bool DoContextMenu(CABCWindow* window, s16 h, s16 v, u16* index, CMenu** menu);

    TContextHelpID GetContextHelpID() const { return fHelpID; }
    char GetNavigationKey() const { return fNavigationKey; }
    u16 MacGetMenuID() const;
    NSPlatform::CNativeMenu* MacGetMenuHandle() const { return fMenuHandle.get(); }
    // This menu when the id is its own, else searched in the sub-menus of its
    // enabled items, depth first; false for id 0 or none.
    bool MacFindMenuFromMenuID(u16 id, CMenu** menu);
    bool IsOnMenuBar() const { return fOnMenuBarFlag; }

    // out (at least 65 bytes) := in, or, for more than 64 characters, its
    // first 61 followed by "...".
    static void LimitItemString(const char* in, char* out);
    // The lowest id from 128 to 10127 that no menu uses; 128 when all are.
    static u16 MacFindUnusedMenuID();
    // Every menu that exists, in order of creation.
    static const std::vector<CMenu*>& GetMenuList() { return gMenuList; }

protected:
    friend class CMenuBar;

    // Shows the record of the item at index on the platform item index + 1.
    void MacApplyItemInfo(u16 index);
    CMenuItemInfo& ItemAt(u16 index);
    const CMenuItemInfo& ItemAt(u16 index) const;

    TContextHelpID fHelpID = 0;
    std::vector<std::unique_ptr<CMenuItemInfo>> fItemInfoList;
    char fNavigationKey = 0;
    std::unique_ptr<NSPlatform::CNativeMenu> fMenuHandle;
    bool fOnMenuBarFlag = false;

private:
    void Create(const char* title);
    void ForgetSubMenu(const CMenu* subMenu);

    static std::vector<CMenu*> gMenuList;
};

} // namespace NSVostrane
