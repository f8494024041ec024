#include "gui/PatchWindow/CPatchView.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/clipboard/CClipboard.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Utility/NamedRanges.h"

namespace
{
constexpr char kPasteParamsRefusedScript[] =
    "[WARN][Copy Failed]Selection does not match the original data.[ok]";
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
    case kCmdSaveInSynth:
        // The slot dialog and the save-in-synth dialog are not part of the
        // program yet: the commands do nothing.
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

void CPatchView::CopySelectionToClipboard()
{
    CPatch* patch = GetPatch();
    if (CClipboard* clipboard = CClipboard::gClipboard; clipboard != nullptr && patch != nullptr)
        clipboard->CopySelection(&patch->GetSelection(), patch->GetFocusedParamSetting());
}
