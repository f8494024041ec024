/*
 * Keeps two parallel lists in step: the item records, which hold the state, and the items of a
 * platform menu, which show it. An edit that shows changes the record first and the platform item
 * after it, record index n being platform item n + 1. Create gives a menu its id and enters it in
 * the platform registry and in gMenuList; Dispose takes it out again and clears the pointers that
 * other menus' items hold to it. Sub-menus may form loops, so the recursive searches and the reset
 * run under a walk guard.
 */
#include "Vostrane/Core/menus/CMenu.h"

#include "Vostrane/Core/menus/CMenuScript.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/menus/CNativeMenu.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace NSVostrane
{

// Holds plain pointers: Create adds a menu and Dispose takes it out, so a menu must pass through
// Dispose before its memory goes.
std::vector<CMenu*> CMenu::gMenuList;

namespace
{
// The memory an item insertion makes sure of first.
constexpr s32 kItemPreflightBytes = 1000;
// The item DoContextMenu puts under the pointer.
constexpr u16 kContextMenuPopUpItem = 2;

// Menus being walked by a depth-first operation, so that a menu that opens
// itself (directly or through others) is walked once.
class CWalkGuard
{
public:
    // gWalking is the path of menus now being walked, not a record of menus seen: a sub-menu
    // opened by two items is walked once for each. The path is shared by the guarded operations,
    // so a search started during a reset would not enter the menus being reset.
    explicit CWalkGuard(const CMenu* menu)
    {
        fEntered = std::find(gWalking.begin(), gWalking.end(), menu) == gWalking.end();
        if (fEntered)
            gWalking.push_back(menu);
    }
    ~CWalkGuard()
    {
        // A guard that did not enter must not pop, or it would take off the entry of the outer
        // walk that did.
        if (fEntered)
            gWalking.pop_back();
    }
    CWalkGuard(const CWalkGuard&) = delete;
    CWalkGuard& operator=(const CWalkGuard&) = delete;
    bool Entered() const { return fEntered; }

private:
    static inline std::vector<const CMenu*> gWalking;
    bool fEntered;
};
} // namespace

// ---- Life

CMenu::CMenu()
{
    Create("Dummy menu name");
}

CMenu::CMenu(const char* title, unsigned long helpID, char navKey)
    : fHelpID(static_cast<TContextHelpID>(helpID)), fNavigationKey(navKey)
{
    Create(title ? title : "");
}

// The platform menu has to exist before the items are added, as InsertItem throws without one;
// hence title first, items second.
CMenu::CMenu(long scriptID)
{
    char text[CMenuScript::kMaxScriptLength + 1] = {};
    GetMenuScriptString(static_cast<s32>(scriptID), text,
                        static_cast<s32>(CMenuScript::kMaxScriptLength));
    const CMenuScript script(text);
    fHelpID = script.GetHelpID();
    fNavigationKey = script.GetNavigationKey();
    Create(script.GetTitle().c_str());
    try
    {
        AddItemsFromScript(script);
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so without this call
        // gMenuList and the registry would keep pointers to a dead menu.
        Dispose();
        throw;
    }
}

void CMenu::AddItemsFromScript(const CMenuScript& script)
{
    for (const CMenuScript::SItem& item : script.GetItems())
    {
        CMenuItemInfo info;
        info.fItemType = item.fDivider ? CMenuItemInfo::kTypeDivider : CMenuItemInfo::kTypeString;
        info.fDisabledFlag = item.fDisabled;
        // A divider's record stays without a name; MacApplyItemInfo shows it by its type.
        if (!item.fDivider)
            info.SetName(item.fText.c_str());
        info.fCommandID = item.fCommandID;
        info.fHelpID = item.fHelpID;
        info.fShortCutKey = item.fShortCutKey;
        info.fNavigationKey = item.fNavigationKey;
        AppendItem(&info);
    }
}

void CMenu::Create(const char* title)
{
    // The id is chosen before this menu joins gMenuList, so the search sees just the other menus.
    fMenuHandle =
        std::make_unique<NSPlatform::CNativeMenu>(static_cast<s16>(MacFindUnusedMenuID()), title);
    NSPlatform::CMenuRegistry::InsertHierarchical(fMenuHandle.get());
    gMenuList.push_back(this);
}

CMenu::~CMenu()
{
    Dispose();
}

// The menu leaves gMenuList first, so ForgetSubMenu does not visit its own records. The registry
// entry goes before the platform menu is freed, since the id is read from that menu. A second call
// finds nothing left to do. A menu bar's own list is not changed here;
// CMenuBar::RemoveMenuFromList does that.
void CMenu::Dispose()
{
    std::erase(gMenuList, this);
    ForgetSubMenu(this);
    if (fMenuHandle)
    {
        NSPlatform::CMenuRegistry::Remove(fMenuHandle->Id());
        fMenuHandle.reset();
    }
    fOnMenuBarFlag = false;
    fItemInfoList.clear();
}

// A sub-menu that goes leaves no item pointing at it.
void CMenu::ForgetSubMenu(const CMenu* subMenu)
{
    for (CMenu* menu : gMenuList)
    {
        for (u16 i = 0; i < menu->fItemInfoList.size(); ++i)
        {
            if (menu->fItemInfoList[i]->fSubMenu == subMenu)
            {
                // The item stays a sub-menu item with a null menu, and applying it sets the
                // platform sub-menu id to 0.
                menu->fItemInfoList[i]->fSubMenu = nullptr;
                menu->MacApplyItemInfo(i);
            }
        }
    }
}

// Marks the ids in use in a table and takes the first gap: with 128, 129 and 131 taken, the gap is
// at offset 2 and the result is 130. A disposed menu reports id 0, which the range test leaves
// out.
u16 CMenu::MacFindUnusedMenuID()
{
    std::vector<bool> used(kLastMenuID - kFirstMenuID + 1, false);
    for (const CMenu* menu : gMenuList)
    {
        const u16 id = menu->MacGetMenuID();
        if (id >= kFirstMenuID && id <= kLastMenuID)
            used[id - kFirstMenuID] = true;
    }
    const auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end())
        return kFirstMenuID;
    return static_cast<u16>(kFirstMenuID + (free - used.begin()));
}

u16 CMenu::MacGetMenuID() const
{
    return fMenuHandle ? static_cast<u16>(fMenuHandle->Id()) : 0;
}

// ---- Items

CMenuItemInfo& CMenu::ItemAt(u16 index)
{
    if (index >= fItemInfoList.size())
        throw XBase();
    return *fItemInfoList[index];
}

const CMenuItemInfo& CMenu::ItemAt(u16 index) const
{
    if (index >= fItemInfoList.size())
        throw XBase();
    return *fItemInfoList[index];
}

// Counts the platform items, not the records. CMacHelpMenu relies on this to find items that have
// no record yet; otherwise InsertItem and DeleteItem keep the two counts equal.
u16 CMenu::CountItems() const
{
    return fMenuHandle ? fMenuHandle->CountItems() : 0;
}

void CMenu::AppendItem(const CMenuItemInfo* info)
{
    InsertItem(static_cast<u16>(fItemInfoList.size()), info);
}

void CMenu::AppendItem(const char* text, unsigned long commandID)
{
    CMenuItemInfo info;
    info.SetName(text);
    info.fCommandID = static_cast<TMenuCommandID>(commandID);
    AppendItem(&info);
}

void CMenu::AppendItem(const char* text, unsigned long helpID, unsigned long commandID)
{
    CMenuItemInfo info;
    info.SetName(text);
    info.fHelpID = static_cast<TContextHelpID>(helpID);
    info.fCommandID = static_cast<TMenuCommandID>(commandID);
    AppendItem(&info);
}

void CMenu::InsertItem(u16 index, const CMenuItemInfo* info)
{
    if (info == nullptr || !fMenuHandle || index > fItemInfoList.size())
        throw XBase();
    // Asked for before either list changes, so a shortage found here leaves the menu as it was.
    MacPreflightMemory(kItemPreflightBytes);
    auto copy = std::make_unique<CMenuItemInfo>(*info);
    copy->fName[CMenuItemInfo::kMaxNameLength] = '\0';
    fItemInfoList.insert(fItemInfoList.begin() + index, std::move(copy));
    // The platform call takes the number of the item to insert after: index 2 puts the new item
    // behind platform item 2, as item 3. The dummy text lasts until the next line writes the
    // record out.
    fMenuHandle->InsertItem(index, "Dummy item name");
    MacApplyItemInfo(index);
}

// Writes out each shown property for the item's type, also those that are off, so that nothing of
// an earlier type remains and repeated calls give the same result.
void CMenu::MacApplyItemInfo(u16 index)
{
    if (!fMenuHandle)
        return;
    const CMenuItemInfo& info = ItemAt(index);
    const u16 item = static_cast<u16>(index + 1);
    std::string text;
    if (info.fItemType == CMenuItemInfo::kTypeDivider)
        text = "-";
    else
    {
        // The length is bounded so that the read stays inside fName even if no zero ends it.
        text.assign(info.fName, strnlen(info.fName, CMenuItemInfo::kMaxNameLength));
        // A named item that starts with '-' is not a divider.
        if (!text.empty() && text.front() == '-')
            text.insert(text.begin(), '\0');
    }
    fMenuHandle->SetItemText(item, text);
    switch (info.fItemType)
    {
    case CMenuItemInfo::kTypeDivider:
    case CMenuItemInfo::kTypeString:
        fMenuHandle->SetItemMark(item, info.fCheckedFlag ? NSPlatform::kMenuCheckMark : 0);
        fMenuHandle->SetItemCommandKey(item, static_cast<u8>(info.fShortCutKey));
        // Clears the link of an item that was a sub-menu item before.
        fMenuHandle->SetItemSubmenu(item, 0);
        break;
    case CMenuItemInfo::kTypeSubMenu:
        // A sub-menu item shows neither check mark nor shortcut, whatever its record holds.
        fMenuHandle->SetItemMark(item, 0);
        fMenuHandle->SetItemCommandKey(item, 0);
        fMenuHandle->SetItemSubmenu(
            item, info.fSubMenu ? static_cast<s16>(info.fSubMenu->MacGetMenuID()) : 0);
        break;
    }
    MacSetMenuItemEnable(fMenuHandle.get(), item, !info.fDisabledFlag);
}

void CMenu::GetItemInfo(u16 index, CMenuItemInfo* info) const
{
    if (info == nullptr)
        throw XBase();
    *info = ItemAt(index);
}

// The whole record is replaced, with command id and flags. To change one field, read the record
// with GetItemInfo first, as CMenuBar::SetMenuItemName does.
void CMenu::SetItemInfo(u16 index, const CMenuItemInfo* info)
{
    if (info == nullptr)
        throw XBase();
    CMenuItemInfo& record = ItemAt(index);
    record = *info;
    record.fName[CMenuItemInfo::kMaxNameLength] = '\0';
    MacApplyItemInfo(index);
}

TMenuCommandID CMenu::GetCommandID(u16 index) const
{
    return ItemAt(index).fCommandID;
}

void CMenu::SetCommandID(u16 index, unsigned long commandID)
{
    // The platform item carries no command id, so there is nothing to apply.
    ItemAt(index).fCommandID = static_cast<TMenuCommandID>(commandID);
}

void CMenu::EnableItem(u16 index, bool enable)
{
    // A disposed menu has no records, so ItemAt throws before the platform menu is used.
    ItemAt(index).fDisabledFlag = !enable;
    MacSetMenuItemEnable(fMenuHandle.get(), static_cast<u16>(index + 1), enable);
}

void CMenu::CheckItem(u16 index, bool check)
{
    CMenuItemInfo& info = ItemAt(index);
    if (info.fItemType != CMenuItemInfo::kTypeString)
        return;
    info.fCheckedFlag = check;
    if (fMenuHandle)
        fMenuHandle->SetItemMark(static_cast<u16>(index + 1),
                                 check ? NSPlatform::kMenuCheckMark : 0);
}

// Changes the first match in walk order; a further item with the same command id keeps its state.
void CMenu::SetMenuItemEnable(unsigned long commandID, bool enable)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (CommandIDToMenu(commandID, &menu, &index))
        menu->EnableItem(index, enable);
}

void CMenu::SetMenuItemCheck(unsigned long commandID, bool check)
{
    CMenu* menu = nullptr;
    u16 index = 0;
    if (CommandIDToMenu(commandID, &menu, &index))
        menu->CheckItem(index, check);
}

CMenu* CMenu::GetSubMenu(u16 index) const
{
    const CMenuItemInfo& info = ItemAt(index);
    return info.fItemType == CMenuItemInfo::kTypeSubMenu ? info.fSubMenu : nullptr;
}

void CMenu::SetSubMenu(u16 index, CMenu* subMenu)
{
    CMenuItemInfo& info = ItemAt(index);
    info.fItemType = CMenuItemInfo::kTypeSubMenu;
    info.fSubMenu = subMenu;
    MacApplyItemInfo(index);
}

// An item is compared before its own sub-menu is searched, so a parent wins over its children.
// Disabled items are searched too, unlike in MacFindMenuFromMenuID. A menu already on the path
// answers false, and the caller goes on with its next item.
bool CMenu::CommandIDToMenu(unsigned long commandID, CMenu** menu, u16* index)
{
    const CWalkGuard guard(this);
    if (!guard.Entered())
        return false;
    const auto id = static_cast<TMenuCommandID>(commandID);
    for (u16 i = 0; i < fItemInfoList.size(); ++i)
    {
        const CMenuItemInfo& info = *fItemInfoList[i];
        if (info.fCommandID == id)
        {
            if (menu)
                *menu = this;
            if (index)
                *index = i;
            return true;
        }
        if (info.fItemType == CMenuItemInfo::kTypeSubMenu && info.fSubMenu &&
            info.fSubMenu->CommandIDToMenu(commandID, menu, index))
            return true;
    }
    return false;
}

void CMenu::DeleteItem(u16 index)
{
    // Called for its range check alone: an index out of range throws before anything is erased.
    ItemAt(index);
    fItemInfoList.erase(fItemInfoList.begin() + index);
    if (fMenuHandle)
        fMenuHandle->DeleteItem(static_cast<u16>(index + 1));
}

void CMenu::DeleteAllItems()
{
    while (!fItemInfoList.empty())
        DeleteItem(static_cast<u16>(fItemInfoList.size() - 1));
}

void CMenu::DeleteItemRange(unsigned long firstID, unsigned long count)
{
    const auto first = static_cast<TMenuCommandID>(firstID);
    // Runs backwards, so a deletion moves just the items already looked at.
    for (std::size_t i = fItemInfoList.size(); i-- > 0;)
    {
        // The difference, not first + count, which could wrap past 2^32.
        const TMenuCommandID id = fItemInfoList[i]->fCommandID;
        // With first 100 and count 5, id 104 gives 4 and is deleted, while 105 gives 5 and stays.
        // The test id >= first keeps the unsigned difference from wrapping.
        if (id >= first && static_cast<unsigned long>(id - first) < count)
            DeleteItem(static_cast<u16>(i));
    }
}

void CMenu::DeleteAllAutoDeleteItems()
{
    for (std::size_t i = fItemInfoList.size(); i-- > 0;)
        if (fItemInfoList[i]->fAutoDeleteFlag)
            DeleteItem(static_cast<u16>(i));
}

void CMenu::UncheckAllItems()
{
    for (u16 i = 0; i < fItemInfoList.size(); ++i)
        CheckItem(i, false);
}

void CMenu::ResetAllItems()
{
    const CWalkGuard guard(this);
    if (!guard.Entered())
        return;
    // Written straight to the records rather than through CheckItem, which passes over items that
    // are not plain.
    for (u16 i = 0; i < fItemInfoList.size(); ++i)
    {
        CMenuItemInfo& info = *fItemInfoList[i];
        info.fDisabledFlag = true;
        info.fCheckedFlag = false;
        MacApplyItemInfo(i);
    }
    for (u16 i = 0; i < fItemInfoList.size(); ++i)
    {
        const CMenuItemInfo& info = *fItemInfoList[i];
        // The call is virtual, so a sub-menu of a derived class applies its own reset.
        if (info.fItemType == CMenuItemInfo::kTypeSubMenu && info.fSubMenu)
            info.fSubMenu->ResetAllItems();
    }
    // Comes last, so that a sub-menu opened by an auto-delete item is still reset before that item
    // goes.
    DeleteAllAutoDeleteItems();
}

// ---- Window list

bool CMenu::InsertWindowList(u16 index, unsigned long helpID)
{
    u16 inserted = 0;
    const CABCWindow* front = CABCWindow::GetSelected();
    const u16 count = CABCWindow::CountWindows();
    for (u16 i = 0; i < count; ++i)
    {
        const CABCWindow* window = CABCWindow::GetEnumWindow(i);
        if (window == nullptr || !window->IsShown() || !window->WantsToBeOnWindowsMenu())
            continue;
        const std::string name = window->GetWindowsMenuName();
        if (name.empty())
            continue;
        char limited[CMenuItemInfo::kMaxNameLength + 1];
        LimitItemString(name.c_str(), limited);
        CMenuItemInfo info;
        info.SetName(limited);
        info.fAutoDeleteFlag = true;
        // The id uses the window's list index i, the position uses the count inserted. With index
        // 4 and three windows of which the second is hidden, the items land at 4 and 5 with ids
        // 0x800000C9 and 0x800000CB.
        info.fCommandID = kWindowListCommandID + i;
        info.fHelpID = static_cast<TContextHelpID>(helpID);
        info.fCheckedFlag = window == front;
        InsertItem(static_cast<u16>(index + inserted), &info);
        ++inserted;
    }
    return inserted > 0;
}

bool CMenu::InsertDividerAndWindowList(u16 index, unsigned long helpID)
{
    if (!InsertWindowList(index, helpID))
        return false;
    CMenuItemInfo divider;
    divider.fItemType = CMenuItemInfo::kTypeDivider;
    divider.fAutoDeleteFlag = true;
    // Inserted second at the same index, which pushes the window items down by one; done first, it
    // could be left standing with no windows below it.
    InsertItem(index, &divider);
    return true;
}

// ---- Copies

void CMenu::InsertMenuContents(u16 index, const CMenu* source, bool autoDelete)
{
    if (source == nullptr)
        return;
    // A snapshot: the source may be this menu.
    std::vector<CMenuItemInfo> copies;
    for (const auto& info : source->fItemInfoList)
        copies.push_back(*info);
    for (std::size_t i = 0; i < copies.size(); ++i)
    {
        // The flag is set but not cleared: a copy of an auto-delete item stays one even when
        // autoDelete is false. Sub-menu pointers are copied as well, so both items open the same
        // menu.
        if (autoDelete)
            copies[i].fAutoDeleteFlag = true;
        InsertItem(static_cast<u16>(index + i), &copies[i]);
    }
}

void CMenu::Copy(const CMenu* source)
{
    // Copying a menu onto itself must stop here, as DeleteAllItems would empty the source before
    // it is read.
    if (source == nullptr || source == this)
        return;
    fHelpID = source->fHelpID;
    fNavigationKey = source->fNavigationKey;
    DeleteAllItems();
    InsertMenuContents(0, source, false);
}

// ---- Pop-up

bool CMenu::DoContextMenu(CABCWindow* window, s16 h, s16 v, u16* index, CMenu** menu)
{
    if (index)
        *index = kNoItemChosen;
    if (menu)
        *menu = nullptr;
    // Also covers a disposed menu, whose count is 0, so fMenuHandle is not null below.
    if (CountItems() == 0)
        return false;
    NSPlatform::SPoint at;
    at.h = h;
    at.v = v;
    const NSPlatform::SMenuChoice choice =
        NSPlatform::CMenuTracker::PopUpMenuSelect(*fMenuHandle, at, kContextMenuPopUpItem);
    // Stands before the test for a choice, so that the button is released when the user picks
    // nothing too.
    if (window)
        CABCWindow::ReleaseMouseButton();
    if (choice.IsNone())
        return false;
    CMenu* found = nullptr;
    if (!MacFindMenuFromMenuID(static_cast<u16>(choice.menuId), &found))
        return false;
    // Platform items count from 1: item 3 is index 2 of the menu found, which may be a sub-menu.
    if (index)
        *index = static_cast<u16>(choice.item - 1);
    if (menu)
        *menu = found;
    return true;
}

bool CMenu::MacFindMenuFromMenuID(u16 id, CMenu** menu)
{
    // A disposed menu reports id 0 and would otherwise match.
    if (id == 0)
        return false;
    const CWalkGuard guard(this);
    if (!guard.Entered())
        return false;
    if (MacGetMenuID() == id)
    {
        if (menu)
            *menu = this;
        return true;
    }
    for (const auto& info : fItemInfoList)
    {
        if (!info->fDisabledFlag && info->fItemType == CMenuItemInfo::kTypeSubMenu &&
            info->fSubMenu && info->fSubMenu->MacFindMenuFromMenuID(id, menu))
            return true;
    }
    return false;
}

void CMenu::LimitItemString(const char* in, char* out)
{
    const char* text = in ? in : "";
    // Looks at one character past the limit, enough to tell 64 from too long without reading the
    // rest.
    const std::size_t length = strnlen(text, CMenuItemInfo::kMaxNameLength + 1);
    if (length <= static_cast<std::size_t>(CMenuItemInfo::kMaxNameLength))
    {
        std::memcpy(out, text, length);
        out[length] = '\0';
        return;
    }
    constexpr std::size_t kKept = CMenuItemInfo::kMaxNameLength - 3;
    std::memcpy(out, text, kKept);
    // Four bytes, the dots and the closing zero: 61 + 4 fills the 65 bytes of out exactly.
    std::memcpy(out + kKept, "...", 4);
}

} // namespace NSVostrane
