#include "gui/PatchWindow/CPatchBackground.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "gui/PatchWindow/CPatchBkgContextMenu.h"
#include "gui/clipboard/CClipboard.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

using namespace NSVostrane;

namespace
{

using CMenuOfCanvas = CPatchBackground::CPatchBkgContextMenu;

// The performance item of an instrument: the patch's performance leaves the
// instrument that holds it and, unless that is the chosen one (the item was
// "Disconnect Performance"), goes to the chosen one and is downloaded there.
void MovePerformance(CPerformance& performance, u8 port)
{
    CSynth* holder = performance.GetSynth();
    const bool sameInstrument = holder != nullptr && holder->GetPortNumber() == port;
    CSynth* target = nullptr;
    if (!sameInstrument && CPortManager::gManager != nullptr)
        target = CPortManager::gManager->GetSynth(CPortManager::TPortNumber(port));
    // The chosen instrument went while the menu was open: the performance
    // stays where it is.
    if (!sameInstrument && target == nullptr)
        return;
    if (holder != nullptr)
        performance.DisconnectSynth(true);
    if (target != nullptr)
        performance.ConnectSynth(target, true);
}

// An instrument item (kind kSlotIndex) chosen for the patch.
void CarryOutSlotItem(CMenuOfCanvas const& menu, CPatch& patch, u32 userData)
{
    CPatchManager* patches = CPatchManager::gManager;
    if ((userData & CMenuOfCanvas::kPortMask) == CMenuOfCanvas::kLocalPort)
    {
        if (patches != nullptr)
            patches->DisconnectPatch(&patch);
        return;
    }
    const u8 port = static_cast<u8>((userData & CMenuOfCanvas::kPortMask) >> 8);
    if (port >= CPortManager::kPortCount)
        return;
    if (menu.IsPerformanceSlot(userData))
    {
        if (CPerformance* performance = patch.GetPerformance())
            MovePerformance(*performance, port);
        return;
    }
    const u32 slot = userData & CMenuOfCanvas::kSlotMask;
    if (slot < CMenuOfCanvas::kPerformanceSlot && patches != nullptr)
        patches->DownLoadPatch(CPortManager::TPortNumber(port),
                               CPatch::TSlot(static_cast<u8>(slot)), &patch);
}

} // namespace

void CPatchBackground::DoContextMenu(CLocalPoint const& point)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    patch->AbortUserActions();
    if (FindSubViewAt(point.fX, point.fY) != nullptr)
    {
        CScrollViewEx::DoContextMenu(point);
        return;
    }
    CPatchSelection const& selection = patch->GetSelection();
    if (!selection.IsEmpty() && selection.GetContext() != GetContext())
        patch->ClearSelection();

    CPatchBkgContextMenu menu(patch);
    u16 item = CMenu::kNoItemChosen;
    CMenu* chosen = nullptr;
    if (!DoContextMenuUtil(point, &menu.GetMenu(), &item, &chosen) || chosen == nullptr)
        return;
    CMenuItemInfo info;
    chosen->GetItemInfo(item, &info);
    switch (info.fUserData & CPatchBkgContextMenu::kTypeMask)
    {
    case CPatchBkgContextMenu::kModuleIndex:
        // The new module follows the mouse until the user places it.
        if (CClipboard* clipboard = CClipboard::gClipboard)
            clipboard->BeginContextMenuPasteOperation(
                this, static_cast<u8>(info.fUserData & CPatchBkgContextMenu::kModuleMask));
        return;
    case CPatchBkgContextMenu::kSlotIndex:
        CarryOutSlotItem(menu, *patch, info.fUserData);
        return;
    default:
        // Cut, Copy and Paste are the patch window's, up the view tree.
        HandleMenuSelection(nullptr, info.fCommandID);
        return;
    }
}
