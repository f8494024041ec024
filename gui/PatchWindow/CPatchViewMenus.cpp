#include "gui/PatchWindow/CPatchView.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowHold.h"
#include "gui/clipboard/CClipboard.h"
#include "portable/Dialogs/CDialogSaveInSynth.h"
#include "portable/Dialogs/CDialogSlot.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Utility/NamedRanges.h"

namespace
{
constexpr char kPasteParamsRefusedScript[] =
    "[WARN][Copy Failed]Selection does not match the original data.[ok]";

// Shows the adopted dialog (at the screen's centre, or where its layout
// puts it) and runs it until it is gone, the window held meanwhile. A dialog
// that fails to show is closed by the next idle pass and the failure passed
// on.
void RunModal(NSVostrane::CABCWindow* window, NSVostrane::CModalDialog* dialog, bool centred)
{
    {
        NSVostrane::CScopeExit unshown([dialog] { dialog->MarkForClosing(); });
        if (centred)
            dialog->PrimeAtCentre();
        else
            dialog->Prime();
        unshown.Dismiss();
    }
    const NSVostrane::CWindowHold hold(window);
    NSVostrane::CModalDialog::DoModalDialog(dialog);
}
} // namespace

// ---- Enabling

void CPatchView::SetupMenus(NSVostrane::CMenuBar* bar)
{
    CPatch* patch = GetPatch();
    if (bar != nullptr && patch != nullptr)
    {
        const bool selection = !patch->IsSelectionEmpty();
        if (!patch->IsLocked())
        {
            bar->SetMenuItemEnable(kCmdUndo, patch->AnyUndo());
            bar->SetMenuItemEnable(kCmdRedo, patch->AnyRedo());
            bar->SetMenuItemEnable(kCmdCut, selection);
            bar->SetMenuItemEnable(kCmdCopy, selection);
            bar->SetMenuItemEnable(kCmdDelete, selection);
            bar->SetMenuItemEnable(kCmdSelectAll, true);
            CClipboard* clipboard = CClipboard::gClipboard;
            const bool pasteable = clipboard != nullptr && !clipboard->IsEmpty();
            bar->SetMenuItemEnable(kCmdPaste, pasteable);
            if (pasteable)
                bar->SetMenuItemEnable(kCmdPasteParams, clipboard->ValidatePasteParams(patch));
            bar->SetMenuItemEnable(kCmdDeleteUnused, true);
            CPortManager const* ports = CPortManager::gManager;
            const bool anyPort = ports != nullptr && ports->GetActivePortCount() > 0;
            bar->SetMenuItemEnable(kCmdPatchDownload, anyPort);
            bar->SetMenuItemEnable(kCmdSaveInSynth, anyPort && CanSaveInSynth());
            bar->SetMenuItemEnable(kCmdControllerSnapshot,
                                   patch->IsConnected() && patch->IsSlotEnabled());
        }
        // Controller assignments are offered even while the patch is locked.
        bar->SetMenuItemEnable(kCmdAutoAssignCtrl, selection);
        bar->SetMenuItemEnable(kCmdDeassignCtrl, selection);
        bar->SetMenuItemEnable(kCmdDeassignAllCtrl, true);
    }
    NSVostrane::CDocumentWindow::SetupMenus(bar);
}

bool CPatchView::CanSaveInSynth() const
{
    CPatch const* patch = GetPatch();
    CPortManager const* ports = CPortManager::gManager;
    if (patch == nullptr || ports == nullptr || !patch->IsConnected())
        return false;
    if (ports->GetPortType(CPortManager::TPortNumber(patch->GetPortNumber())) == Port::kTurvik)
        return false;
    CSynth const* synth = patch->GetSynth();
    return synth != nullptr && !synth->GetSynthDataSystemInfo().IsFileProtected();
}

// ---- Commands

void CPatchView::HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr || patch->IsLocked())
    {
        NSVostrane::CDocumentWindow::HandleMenuSelection(bar, command);
        return;
    }
    switch (command)
    {
    case kCmdUndo:
        patch->AbortUserActions();
        // The history replays only what it holds; a command that arrives
        // without a step (the item was enabled before the last step went)
        // changes nothing.
        if (patch->AnyUndo())
            patch->Undo();
        return;
    case kCmdRedo:
        patch->AbortUserActions();
        if (patch->AnyRedo())
            patch->Redo();
        return;
    case kCmdCut:
        patch->AbortUserActions();
        CopySelectionToClipboard();
        patch->InternalDeleteSelection();
        return;
    case kCmdCopy:
        patch->AbortUserActions();
        CopySelectionToClipboard();
        return;
    case kCmdPaste:
        patch->AbortUserActions();
        if (CClipboard* clipboard = CClipboard::gClipboard)
            clipboard->BeginKeybPasteOperation(GetRootView());
        return;
    case kCmdDelete:
        patch->AbortUserActions();
        patch->InternalDeleteSelection();
        return;
    case kCmdSelectAll:
        patch->SelectAll();
        return;
    case kCmdPasteParams:
    {
        patch->AbortUserActions();
        CClipboard* clipboard = CClipboard::gClipboard;
        if (clipboard != nullptr && clipboard->ValidatePasteParams(patch))
        {
            clipboard->PasteParams(patch);
            return;
        }
        try
        {
            NSVostrane::CAlertBox::DoDefaultAlert(kPasteParamsRefusedScript);
        }
        catch (NSVostrane::XBase const&)
        {
            // Without an application there is nobody to tell; nothing was
            // pasted.
        }
        return;
    }
    case kCmdPatchDownload:
        HandleMenuPatchDownLoad();
        return;
    case kCmdSaveInSynth:
        HandleMenuSaveInSynth();
        return;
    case kCmdDeleteUnused:
        patch->InternalDeleteUnusedModules();
        return;
    case kCmdControllerSnapshot:
        try
        {
            patch->SendControllerSnapCommandBubble();
        }
        catch (...)
        {
            // A snapshot that cannot be asked for is not asked for; the
            // patch is unchanged either way.
        }
        return;
    case kCmdAutoAssignCtrl:
        patch->InternalAutoAssignMIDICtrl();
        return;
    case kCmdDeassignCtrl:
        patch->InternalDeassignMIDICtrl();
        return;
    case kCmdDeassignAllCtrl:
        patch->InternalDeassignMIDICtrlAll();
        return;
    default:
        NSVostrane::CDocumentWindow::HandleMenuSelection(bar, command);
        return;
    }
}

void CPatchView::HandleMenuSaveInSynth()
{
    CPatch* patch = GetPatch();
    if (patch == nullptr || !patch->IsConnected() ||
        patch->GetSlotNumber().fValue == CPatch::TSlot::kNone)
        return;
    const std::string name = patch->IsPerformancePatch() && patch->GetPerformance() != nullptr
                                 ? patch->GetPerformance()->GetName()
                                 : patch->GetFlashName();
    try
    {
        RunModal(this,
                 NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogSaveInSynth>(
                     name, CPortManager::TPortNumber(patch->GetPortNumber()),
                     CPortManager::TSlotNumber(patch->GetSlotNumber().fValue))),
                 false);
    }
    catch (...)
    {
        // A dialog that cannot be built or run stores nothing; the patch is
        // unchanged and there is nothing more to tell.
    }
}

void CPatchView::HandleMenuPatchDownLoad()
{
    CPatch* patch = GetPatch();
    CPatchManager* patches = CPatchManager::gManager;
    CPortManager const* ports = CPortManager::gManager;
    if (patch == nullptr || patches == nullptr || ports == nullptr)
        return;
    try
    {
        CDialogSlot::CDialogSlotInfo info(patch->GetFlashName(), false);
        RunModal(this, NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogSlot>(info)), true);
        // A window asked to close while the dialog was open (its synth
        // unplugged) no longer speaks for its patch.
        if (info.IsCancel() || info.GetExitButton() == CDialogSlot::kNotEnded ||
            IsMarkedForClosing())
            return;
        if (info.IsLocalSelected())
        {
            patches->DisconnectPatch(patch);
            return;
        }
        const CPortManager::TPortNumber port = info.GetSelectedPort();
        if (ports->IsPortActive(port) &&
            info.GetSelectedSlot().fValue < ports->GetNumberOfSlots(port))
            patches->DownLoadPatch(port, CPatch::TSlot(info.GetSelectedSlot().fValue), patch);
    }
    catch (...)
    {
        // A download that fails has ended the port (the manager's rule) or
        // left the patch where it was; nothing more to tell here.
    }
}

void CPatchView::CopySelectionToClipboard()
{
    CPatch* patch = GetPatch();
    if (CClipboard* clipboard = CClipboard::gClipboard; clipboard != nullptr && patch != nullptr)
        clipboard->CopySelection(&patch->GetSelection(), patch->GetFocusedParamSetting());
}
