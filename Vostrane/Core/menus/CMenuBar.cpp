/*
 * Holds the ordered list of menus on the bar and the platform strip that shows them. Work by
 * command id goes through the menus in bar order, each searching its sub-menus, and the first
 * match is the one changed. A platform menu choice is turned into a command id by
 * MacMenuToCommandID; HandleMenuSelection then acts on ids of the window list and ignores others.
 * The strip may be absent, in which case the list works the same and nothing is drawn.
 */
#include "Vostrane/Core/menus/CMenuBar.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>

namespace NSVostrane
{

// Without an application or main window the bar starts with no strip; MacShowInWindow can give it
// one later.
CMenuBar::CMenuBar()
{
    const CApplication* app = CApplication::Get();
    const CABCWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    MacShowInWindow(main != nullptr ? main->GetNative() : nullptr);
}

void CMenuBar::MacShowInWindow(NSPlatform::CNativeWindow* host)
{
    NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current();
    if (host == nullptr || system == nullptr)
    {
        // Drops the strip alone; the menus stay in the list.
        fBarWindow.reset();
        return;
    }
    // One strip: a bar already shown moves, with its hilite, instead of
    // being made again.
    if (fBarWindow && &fBarWindow->Window().System() == system)
        fBarWindow->MoveTo(*host);
    else
        fBarWindow = std::make_unique<NSPlatform::CMenuBarWindow>(*system, *host);
}

// The list holds plain pointers, so the menus themselves are not freed with the bar.
CMenuBar::~CMenuBar() = default;

void CMenuBar::SetAllMenusEnabled(bool enabled)
{
    // The platform bar draws itself again when a menu changes.
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSetNoSuperPort();
    // A disposed menu still in the list has no platform menu and is passed over.
    for (CMenu* menu : fMenuList)
        if (NSPlatform::CNativeMenu* native = menu->MacGetMenuHandle())
            native->SetEnabled(enabled);
    if (fBarWindow)
        fBarWindow->Update();
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
}

// Calls nest. After two Disable calls the first Enable leaves the count at 1 and the menus off;
// the second brings it to 0 and turns them on. Each Enable therefore needs a Disable before it.
void CMenuBar::Disable()
{
    if (fDisableCount == 0)
        SetAllMenusEnabled(false);
    ++fDisableCount;
}

void CMenuBar::Enable()
{
    --fDisableCount;
    if (fDisableCount == 0)
        SetAllMenusEnabled(true);
}

void CMenuBar::AppendMenu(CMenu* menu)
{
    if (!menu->fOnMenuBarFlag)
    {
        // Create put the menu in the hierarchical list, so it has to leave that before it enters
        // the bar. The flag keeps a menu appended again from being moved twice.
        NSPlatform::CMenuRegistry::Remove(static_cast<s16>(menu->MacGetMenuID()));
        NSPlatform::CMenuRegistry::InsertInBar(menu->MacGetMenuHandle(), 0);
        menu->fOnMenuBarFlag = true;
    }
    if (NSPlatform::CNativeMenu* native = menu->MacGetMenuHandle())
        native->SetEnabled(IsEnabled());
    fMenuList.push_back(menu);
    if (fBarWindow)
        fBarWindow->Update();
}

// Takes out the first entry for the menu and does nothing if there is none. The platform registry
// and fOnMenuBarFlag are left as they are.
void CMenuBar::RemoveMenuFromList(CMenu* menu)
{
    const auto found = std::find(fMenuList.begin(), fMenuList.end(), menu);
    if (found != fMenuList.end())
        fMenuList.erase(found);
}

void CMenuBar::ResetAllMenuItems()
{
    // The call is virtual: the Help menu, for one, just disables the program's own items.
    for (CMenu* menu : fMenuList)
        menu->ResetAllItems();
}

bool CMenuBar::CommandIDToMenu(TMenuCommandID commandID, CMenu** menu, u16* index)
{
    for (CMenu* candidate : fMenuList)
        if (candidate->CommandIDToMenu(commandID, menu, index))
            return true;
    return false;
}

void CMenuBar::SetMenuItemEnable(TMenuCommandID commandID, bool enable)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (CommandIDToMenu(commandID, &menu, &index))
        menu->EnableItem(index, enable);
}

void CMenuBar::SetMenuItem(TMenuCommandID commandID, bool enable, bool check)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (!CommandIDToMenu(commandID, &menu, &index))
        return;
    menu->EnableItem(index, enable);
    menu->CheckItem(index, check);
}

void CMenuBar::SetMenuItemName(TMenuCommandID commandID, const char* text)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (!CommandIDToMenu(commandID, &menu, &index))
        return;
    CMenuItemInfo info;
    // Reads the full record back first, so that the command id, flags and keys survive the new
    // name.
    menu->GetItemInfo(index, &info);
    info.SetName(text);
    menu->SetItemInfo(index, &info);
}

void CMenuBar::SetMenuItemName(TMenuCommandID commandID, s32 stringID)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    // Looked up before the string is loaded, so an id that no item carries costs no string read.
    if (!CommandIDToMenu(commandID, &menu, &index))
        return;
    char text[CMenuItemInfo::kMaxNameLength + 1] = {};
    GetMaxedResourceString(stringID, text, CMenuItemInfo::kMaxNameLength);
    SetMenuItemName(commandID, text);
}

void CMenuBar::SetMenuItem(TMenuCommandID commandID, s32 stringID, bool enable, bool check)
{
    SetMenuItemName(commandID, stringID);
    SetMenuItem(commandID, enable, check);
}

bool CMenuBar::InsertMenuContents(TMenuCommandID commandID, const CMenu* source, bool autoDelete)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (!CommandIDToMenu(commandID, &menu, &index))
        return false;
    // The copies go below the item found, which stays in place as their anchor.
    menu->InsertMenuContents(static_cast<u16>(index + 1), source, autoDelete);
    return true;
}

void CMenuBar::HandleMenuSelection(TMenuCommandID commandID)
{
    if (commandID < kFirstWindowListCommandID || commandID > kLastWindowListCommandID)
        return;
    const u32 index = commandID - kFirstWindowListCommandID;
    // The window list may be shorter now than when the menu was built, so the index is checked
    // before the window is used.
    if (index < CABCWindow::CountWindows())
        CABCWindow::GetEnumWindow(static_cast<u16>(index))->Select();
}

TMenuCommandID CMenuBar::MacMenuToCommandID(s32 result)
{
    // The menu id is in the high 16 bits and the item number in the low 16: 0x00810003 is item 3
    // of menu 129, thus index 2.
    const u16 menuID = static_cast<u16>(static_cast<u32>(result) >> 16);
    const u16 item = static_cast<u16>(static_cast<u32>(result) & 0xFFFF);
    if (menuID == 0 || item == 0)
        return 0;
    CMenu* menu = nullptr;
    if (!MacFindMenuFromMenuID(menuID, &menu))
        return 0;
    const u16 index = static_cast<u16>(item - 1);
    if (index >= menu->CountItems())
        return 0;
    CMenuItemInfo info;
    menu->GetItemInfo(index, &info);
    // A disabled item gives 0, the same answer as no choice.
    return info.fDisabledFlag ? 0 : info.fCommandID;
}

bool CMenuBar::MacFindMenuFromMenuID(u16 id, CMenu** menu)
{
    for (CMenu* candidate : fMenuList)
        if (candidate->MacFindMenuFromMenuID(id, menu))
            return true;
    return false;
}

CMenu* CMenuBar::MacGetAppleMenu() const
{
    // Goes by position alone, so the application menu must be the first one appended.
    return fMenuList.empty() ? nullptr : fMenuList.front();
}

} // namespace NSVostrane
