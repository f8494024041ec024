#pragma once

#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

namespace NSPlatform
{
class CMenuBarWindow;
class CNativeWindow;
} // namespace NSPlatform

// The application's menu bar: its menus in bar order (the first is the
// application menu) and an enable count. The bar observes its menus, never
// owns them: the program makes and deletes them.
//
// Enabling nests: the bar is enabled while the count is 0; it is 1 after
// construction (the program enables the bar once its menus are built) and
// every Disable (a modal dialog while it runs) is matched by one Enable.
// While disabled, every menu of the bar is disabled as a whole and the event
// loop ignores clicks in the bar and command keys.
//
// Operations by command id search the bar's menus in bar order and each
// menu's sub-menus depth first, and do nothing when no item carries the id.
// Main thread only.
namespace NSVostrane
{

class CMenu;

class CMenuBar
{
public:
    // The command ids of the window-list items: the first for the window at
    // list index 0; 100 windows at most.
    static constexpr TMenuCommandID kFirstWindowListCommandID = 0x800000C9;
    static constexpr TMenuCommandID kLastWindowListCommandID = 0x8000012C;

    // Empty and disabled (count 1). With a window system installed and a
    // main window set (CApplication::SetMainWindow), the bar shows its
    // menus in the platform's menu bar strip at the top of that window.
    CMenuBar();
    ~CMenuBar();
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;

    void Enable();
    void Disable();
    bool IsEnabled() const { return fDisableCount == 0; }
    s16 GetDisableCount() const { return fDisableCount; }

    // Puts the menu at the end of the bar (a menu not yet on a bar leaves the
    // platform's hierarchical list for the bar) and of the list.
    void AppendMenu(CMenu* menu);
    // Takes the menu out of the list only.
    void RemoveMenuFromList(CMenu* menu);
    const std::vector<CMenu*>& GetMenuList() const { return fMenuList; }

    // The reset before a menu set-up: every menu's ResetAllItems.
    void ResetAllMenuItems();
    bool CommandIDToMenu(TMenuCommandID commandID, CMenu** menu, u16* index);
    void SetMenuItemEnable(TMenuCommandID commandID, bool enable);
    void SetMenuItem(TMenuCommandID commandID, bool enable, bool check);
    // The text is cut to 64 characters.
    void SetMenuItemName(TMenuCommandID commandID, const char* text);
    // The text of the string resource of that text id, at most 64
    // characters; the string manager's failures pass on.
    void SetMenuItemName(TMenuCommandID commandID, s32 stringID);
    void SetMenuItem(TMenuCommandID commandID, s32 stringID, bool enable, bool check);
    // Copies of source's items after the item that carries the command id;
    // false when none does.
    bool InsertMenuContents(TMenuCommandID commandID, const CMenu* source, bool autoDelete);

    // A window-list command selects the window at its list index; every
    // other id is ignored.
    void HandleMenuSelection(TMenuCommandID commandID);
    // The command of a platform menu choice (menu id in the high word, the
    // 1-based item number in the low word): 0 for no choice, a menu not on
    // the bar nor below it, an item number that names no item, or an item
    // whose record is disabled.
    TMenuCommandID MacMenuToCommandID(s32 result);
    bool MacFindMenuFromMenuID(u16 id, CMenu** menu);
    // The first menu of the bar, or null.
    CMenu* MacGetAppleMenu() const;
    // The platform's menu bar strip that shows the bar, or null (no window
    // system, or no main window).
    NSPlatform::CMenuBarWindow* MacGetBarWindow() const { return fBarWindow.get(); }
    // Shows the bar in a strip at the top of the native window (the main
    // window's, or the document window's that carries the bar while the
    // user works in it), or nowhere for null (the strip goes). A strip
    // already shown moves there, unless it is tracking a press (see
    // NSPlatform::CMenuBarWindow::MoveTo).
    void MacShowInWindow(NSPlatform::CNativeWindow* host);

private:
    void SetAllMenusEnabled(bool enabled);

    s16 fDisableCount = 1;
    std::vector<CMenu*> fMenuList;
    std::unique_ptr<NSPlatform::CMenuBarWindow> fBarWindow;
};

} // namespace NSVostrane
