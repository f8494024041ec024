/*
 * Opens the context menus of a panel and turns the chosen item into an edit of the patch. The
 * panel, connector and LED menus follow one path: build the menu, enable and check its items from
 * the present state, show it through DoContextMenuUtil, then act on the command or the user data
 * of the item that comes back. The menus live only for the call, and the chosen menu may be one of
 * their submenus, so it must be read before the call ends. Without a patch, none of these menus is
 * shown.
 */
#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/alerts/Verify.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/menus/CContextMenu.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleHelp.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/menus/CConnectorMenu.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "portable/Panel/menus/CKnobAssignMenu.h"
#include "portable/Panel/menus/CPanelMenu.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

using NSVostrane::u16;
using NSVostrane::u8;

namespace
{

// The knob page list (shared with the control menu): pages 1 to 15 on
// 2010 to 2024, the removal of the knob on 1069.
constexpr long kKnobPagesScriptID = 600128024;
constexpr unsigned long kFirstKnobPage = 2010;
constexpr unsigned long kRemoveKnob = 1069;
constexpr int kKnobPages = 15;
// Together with the page count this gives 15 * 8 = 120 entries, with knob numbers from 0 to 119.
constexpr int kKnobsPerPage = 8;
// Knobs count from 0, so the number of knobs is one past the last of them and can stand for
// "none".
constexpr unsigned short kNoKnob = NSFile_V11::CKnobMapData_11::kNumberOfKnobs;

// The knob assignment submenu of that kind, filled and hung on the menu's
// item with the command id, which is enabled. The menu keeps it. A script
// without the item is reported as a failed check, and no submenu is made.
CKnobAssignMenu* AttachKnobAssignMenu(CContextMenu& menu, unsigned long commandID, u8 type,
                                      CPatch* patch, NSFile_V7::EContext context, u8 moduleID,
                                      CKnobAssignMenu::EMenuType kind)
{
    // The item may lie in a submenu, so the lookup returns the menu that really holds it along
    // with the index there. The new submenu is hung on that holder.
    NSVostrane::CMenu* holder = nullptr;
    u16 index = 0;
    if (!menu.CommandIDToMenu(commandID, &holder, &index))
    {
        NSVostrane::_Verify(__FILE__, __LINE__);
        return nullptr;
    }
    auto made = std::make_unique<CKnobAssignMenu>(type, patch, context, moduleID);
    made->CreateKnobAssignMenu(kind);
    // The menu takes ownership here. The raw pointer that comes back is good only as long as the
    // menu lives, which covers the handling of the choice in DoContextMenu.
    auto* submenu = static_cast<CKnobAssignMenu*>(menu.AdoptSubmenu(std::move(made)));
    holder->SetSubMenu(index, submenu);
    menu.SetMenuItemEnable(commandID, true);
    return submenu;
}

} // namespace

// ---- The panel menu

void CPanel::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    // The panel's own menu opens over its body and its name bar. Over any other item the group
    // view deals with the click.
    CView const* under = GetMouseView();
    if (under != this && under != fNameBar.get())
    {
        NSVostrane::CGroupView::DoContextMenu(point);
        return;
    }
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    // The menu acts on the selection: it holds the clicked panel, unless
    // that is a patch-settings panel, which is never selected.
    const bool settings = GetContext() == NSFile_V7::kPatchSettings;
    // A panel that is already selected keeps the whole selection, so the menu can act on several
    // panels at once.
    if (!IsSelected())
    {
        patch->ClearSelection();
        if (!settings)
            patch->AddToSelection(this);
        patch->ForceSetup();
    }

    CPanelMenu menu;
    // Read after the selection was changed above. For a patch-settings panel the selection has
    // just been cleared, so Cut and Copy are off.
    const bool selection = !patch->IsSelectionEmpty();
    menu.SetMenuItemEnable(CPanelMenu::kCut, selection);
    menu.SetMenuItemEnable(CPanelMenu::kCopy, selection);
    // Without the application's clipboard nothing can be pasted.
    CClipboard const* clipboard = CClipboard::gClipboard;
    const bool copied = clipboard != nullptr && !clipboard->IsEmpty();
    menu.SetMenuItemEnable(CPanelMenu::kPaste, copied);
    // The test of copied comes first because it also proves that the clipboard pointer is not
    // null.
    menu.SetMenuItemEnable(CPanelMenu::kPasteParameters,
                           copied && clipboard->ValidatePasteParams(patch));
    menu.SetMenuItemEnable(CPanelMenu::kRename, !settings);
    menu.SetMenuItemEnable(CPanelMenu::kHelp, true);
    menu.SetMenuItemEnable(CPanelMenu::kDelete, !settings);
    menu.SetMenuItemEnable(CPanelMenu::kMutatorLock, !settings && fModule != nullptr);
    menu.SetMenuItemChecked(CPanelMenu::kMutatorLock, fModule != nullptr && fModule->IsLocked());
    // A patch-settings panel goes on without a module; any other panel without one shows no menu.
    if (!settings && fModule == nullptr)
        return;

    const u8 type = fBuilder->GetType();
    CKnobAssignMenu* knobs = nullptr;
    CKnobAssignMenu* globalKnobs = nullptr;
    // Both pointers stay null for a type without knob assignments, and the global one also when
    // the patch belongs to no performance. The handling of the choice below tests for that.
    if (CKnobAssignMenu::HasKnobAssignMenu(type))
    {
        knobs = AttachKnobAssignMenu(menu, CPanelMenu::kKnobs, type, patch, GetContext(), GetID(),
                                     CKnobAssignMenu::kNormalMenu);
        if (patch->GetPerformance() != nullptr)
            globalKnobs = AttachKnobAssignMenu(menu, CPanelMenu::kGlobalKnobs, type, patch,
                                               GetContext(), GetID(), CKnobAssignMenu::kGlobalMenu);
    }

    u16 item = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    // Ends here when the menu was closed without a choice.
    if (!DoContextMenuUtil(point, &menu, &item, &chosen) || chosen == nullptr)
        return;
    NSVostrane::CMenuItemInfo info;
    // The item number counts within the chosen menu, which may be a submenu, so the item is read
    // from there and not from the panel menu.
    chosen->GetItemInfo(item, &info);
    switch (info.fCommandID)
    {
    case 0:
    {
        // Only the knob assignment submenus carry items without a command.
        if (chosen == &menu)
            return;
        // Both submenus deliver items without a command, and a bit in the user data tells which of
        // the two the item came from.
        CKnobAssignMenu* handler =
            (info.fUserData & CKnobAssignMenu::kGlobalBit) != 0 ? globalKnobs : knobs;
        if (handler != nullptr)
            handler->HandleSelection(static_cast<unsigned short>(info.fUserData));
        return;
    }
    case CPanelMenu::kRename:
        ChangePanelNameDialog();
        return;
    case CPanelMenu::kHelp:
        try
        {
            // A page that cannot be shown is told with its cause.
            NSVostrane::CMacHelp::OpenPageOrAlert(Utils::GetHelpURLForModule(type).c_str(),
                                                  Utils::kHelpPageAlertID);
        }
        catch (...)
        {
            // An alert that cannot be shown costs the user only the page.
            NSVostrane::LogException(std::current_exception());
        }
        return;
    case CPanelMenu::kDelete:
        // Deletes this panel with its module: nothing of it may be touched
        // afterwards.
        patch->InternalDeleteSelection();
        return;
    case CPanelMenu::kMutatorLock:
        // The clicked panel decides for the whole selection: if it is locked, all selected panels
        // are unlocked, even when some of them were open already.
        if (fModule != nullptr)
            patch->InternalLockSelection(!fModule->IsLocked());
        return;
    default:
        // Commands without a case of their own, such as Cut, Copy and the two Paste items, are
        // passed on here.
        HandleMenuSelection(nullptr, info.fCommandID);
        return;
    }
}

// ---- The control menu

void CPanel::ShowControlMenu(CPnlControl const* ctrl, short x, short y) const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr || ctrl == nullptr)
        return;
    // Built for this one click from the patch and the control, and freed on return.
    const auto menu = std::make_unique<CControlMenu>(patch, ctrl);
    menu->DoContextMenu(this, x, y);
}

// ---- The connector menu

void CPanel::HoleDoContextMenu(CPnlHole const* hole, short x, short y) const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr || hole == nullptr)
        return;
    using CConnectorMenu = CPnlHole::CConnectorMenu;
    CConnectorMenu connectorMenu;
    // The menu belongs to connectorMenu, which must therefore stay alive until the chosen item has
    // been read.
    CContextMenu& menu = connectorMenu.GetMenu();
    const bool inTree = hole->IsInTree();
    // A hole at the end of a cable tree can be disconnected or have its cables deleted, but a
    // break needs a hole that is in a tree and is not a leaf.
    menu.SetMenuItemEnable(CConnectorMenu::kBreak, inTree && !HoleIsLeafNode(hole));
    menu.SetMenuItemEnable(CConnectorMenu::kDisconnect, inTree);
    menu.SetMenuItemEnable(CConnectorMenu::kDelete, inTree);
    menu.SetMenuItemEnable(CConnectorMenu::kColors, inTree);
    menu.SetMenuItemEnable(CConnectorMenu::kDeleteUnused, true);
    // The single colours ask for more than the Colors item does: the tree must also carry a
    // signal. A tree without one shows the item enabled with its colours disabled.
    const bool colors = inTree && hole->HasSignal();
    for (unsigned long c = 0; c < CConnectorMenu::kColorCount; ++c)
        menu.SetMenuItemEnable(CConnectorMenu::kFirstColor + c, colors);

    u16 item = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    if (!DoContextMenuUtil(NSVostrane::CLocalPoint(x, y), &menu, &item, &chosen) ||
        chosen == nullptr)
        return;
    const unsigned long command = chosen->GetCommandID(item);
    const NSFile_V7::EContext context = GetContext();
    const NSFile_V7::CConnector connector = HoleGetConnectorSpec(hole).fConnector;
    // A colour is found by its distance from the first colour command, so kFirstColor + 2 gives
    // colour number 2. A command outside the known ones changes nothing.
    if (command == CConnectorMenu::kDisconnect)
        patch->InternalCableDisconnect(context, connector);
    else if (command == CConnectorMenu::kBreak)
        patch->InternalCableBreak(context, connector);
    else if (command == CConnectorMenu::kDelete)
        patch->InternalCableDelete(context, connector);
    else if (command == CConnectorMenu::kDeleteUnused)
        patch->InternalDeleteUnusedCables();
    else if (command >= CConnectorMenu::kFirstColor &&
             command < CConnectorMenu::kFirstColor + CConnectorMenu::kColorCount)
        patch->InternalRecolorCable(
            context, connector,
            static_cast<NSFile_V11::ECableColor>(command - CConnectorMenu::kFirstColor));
}

// ---- The LED's knob menu

void CPanel::LedDoContextMenu(CPnlLed const* led, short x, short y) const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr || led == nullptr || !IsLedAssignable(led))
        return;
    CContextMenu menu(kKnobPagesScriptID);
    const u8 ledNo = static_cast<u8>(GetLedNo(led));
    const NSFile_V11::CBarbTargetSpec target(GetContext(), GetID(), ledNo, NSFile_V11::kAssignLED);
    CKnobMap const& knobMap = patch->GetKnobMap();
    NSFile_V11::TKnob found(kNoKnob);
    // The found number counts only when the lookup succeeds. Otherwise the LED has no knob, which
    // below disables the removal.
    const unsigned short current =
        knobMap.FindKnobFromTarget(target, found) ? found.fValue : kNoKnob;

    std::array<NSVostrane::CMenu*, kKnobPages> pages{};
    char name[NSVostrane::CMenuItemInfo::kMaxNameLength + 1] = {};
    for (int p = 0; p < kKnobPages; ++p)
    {
        // The menu owns each page. The array keeps plain pointers so that the chosen menu can be
        // recognised as a page later.
        NSVostrane::CMenu* page = menu.AdoptSubmenu(std::make_unique<NSVostrane::CMenu>());
        pages[static_cast<std::size_t>(p)] = page;
        for (int i = 1; i <= kKnobsPerPage; ++i)
        {
            // Knobs are numbered through all pages, while the label counts from 1 on each page:
            // the entry "Knob 3" on the page with p = 2 is knob 2 * 8 + 3 - 1 = 18.
            const unsigned short knob = static_cast<unsigned short>(p * kKnobsPerPage + i - 1);
            std::snprintf(
                name, sizeof name,
                knobMap.IsKnobUsed(NSFile_V11::TKnob(knob)) ? "Knob %d (used)" : "Knob %d", i);
            NSVostrane::CMenuItemInfo info;
            info.SetName(name);
            info.fUserData = knob;
            info.fCheckedFlag = knob == current;
            page->AppendItem(&info);
        }
        NSVostrane::CMenu* holder = nullptr;
        u16 index = 0;
        const unsigned long pageItem = kFirstKnobPage + static_cast<unsigned long>(p);
        if (!menu.CommandIDToMenu(pageItem, &holder, &index))
        {
            NSVostrane::_Verify(__FILE__, __LINE__);
            // A page without its item in the script is reported and left out, and the loop goes on
            // with the remaining pages.
            continue;
        }
        holder->SetSubMenu(index, page);
        menu.SetMenuItemEnable(pageItem, true);
    }
    menu.SetMenuItemEnable(kRemoveKnob, current != kNoKnob);

    u16 item = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    if (!DoContextMenuUtil(NSVostrane::CLocalPoint(x, y), &menu, &item, &chosen) ||
        chosen == nullptr)
        return;
    NSVostrane::CMenuItemInfo info;
    chosen->GetItemInfo(item, &info);
    unsigned short knob = kNoKnob;
    // The removal is known by its command and a knob by the page it was chosen from, because the
    // page items carry only user data. Any other choice changes nothing.
    if (info.fCommandID == kRemoveKnob)
        knob = kNoKnob;
    else if (std::find(pages.begin(), pages.end(), chosen) != pages.end())
        knob = static_cast<unsigned short>(info.fUserData);
    else
        return;
    // The LED keeps the knob it has: the map's molecules would free the
    // knob and give it back, an edit that changes nothing.
    if (knob == current)
        return;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    // Fills the pair with both directions of the edit. A removal takes the same way, with kNoKnob
    // as the knob.
    knobMap.GetAssignKnobToLedMolecules(*pair, GetContext(), GetID(), ledNo,
                                        NSFile_V11::TKnob(knob));
    // A pair with nothing in it is not sent, so the undo history gets no step without effect.
    if (pair->GetRedoSize() != 0 || pair->GetUndoSize() != 0)
        patch->UndoUserBubbleOutput(std::move(pair));
}
