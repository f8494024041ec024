// The patch manager and the synth's slots: local and empty slot patches,
// handing a slot over to a new patch, sending a patch to a slot and taking it
// out again.

#include "portable/Patch/managers/CPatchManager.h"

#include "messages/patch/CMParamChange.h"
#include "portable/Port/CSynth.h"

namespace
{
// The patch-settings parameter that follows the instrument's global
// modulation wheels, and the value it takes for them.
constexpr unsigned char kWheelModuleId = 1;
constexpr unsigned char kWheelParam = 12;
constexpr unsigned char kWheelGlobal = 2;
constexpr unsigned char kAllVariations = 127;

CPortManager::TSlotNumber PortSlot(CPatch::TSlot slot)
{
    return CPortManager::TSlotNumber{slot.fValue};
}
} // namespace

bool CPatchManager::IsPortUsable(TPort port, TSlot slot)
{
    CPortManager const* ports = CPortManager::gManager;
    return ports != nullptr && ports->IsPortActive(port) &&
           slot.fValue < ports->GetNumberOfSlots(port);
}

CPatch* CPatchManager::CreateEmptyLocalPatch()
{
    try
    {
        CPatch* patch = CreateEmptyPatch(false);
        patch->ClearAllDirtyFlags();
        patch->SetAllSyncronizationFlags();
        // A new patch is what it would be when opened from a document.
        patch->TakeDocumentImage();
        patch->OpenPatchView(nullptr);
        ForceSetup();
        return patch;
    }
    catch (...)
    {
        // A new patch is offered, never required: nothing is made.
        return nullptr;
    }
}

CPatch* CPatchManager::CreateEmptyDownloadPatch(TPort port, TSlot slot)
{
    if (!IsPortUsable(port, slot))
        return nullptr;
    return OnPort(port,
                  [&]
                  {
                      CPatch* patch = CreateEmptyPatch(false);
                      patch->ClearAllDirtyFlags();
                      patch->SetAllSyncronizationFlags();
                      CSynth* synth = CPortManager::gManager->GetSynth(port);
                      if (synth->HasGlobalModulationWheels())
                          patch->HandleParamChange(CMParamChange(NSFile_V7::kPatchSettings,
                                                                 kWheelModuleId, kWheelParam,
                                                                 kWheelGlobal, kAllVariations));
                      HandlePatchConnection(patch, true, port, slot);
                      patch->ConnectSynth(synth, slot, true);
                      return patch;
                  });
}

CPatch* CPatchManager::CreateEmptyUploadPatch(TPort port, TSlot slot, bool openView)
{
    if (!IsPortUsable(port, slot))
        return nullptr;
    return OnPort(port,
                  [&]
                  {
                      // Left dirty: it asks the synth for everything.
                      CPatch* patch = CreateEmptyPatch(false);
                      HandlePatchConnection(patch, openView, port, slot);
                      patch->ConnectSynth(CPortManager::gManager->GetSynth(port), slot, false);
                      return patch;
                  });
}

void CPatchManager::HandlePatchConnection(CPatch* newPatch, bool openView, TPort port, TSlot slot)
{
    CPatch* old = nullptr;
    if (CPortManager::gManager != nullptr &&
        CPortManager::gManager->IsSlotConnected(port, PortSlot(slot)))
        old = GetConnectedPatch(port, slot);
    HandOverWindow(old, newPatch, openView);
}

void CPatchManager::HandOverWindow(CPatch* old, CPatch* newPatch, bool openView)
{
    if (old != nullptr)
        old->Disconnect();
    if (!openView)
        return;
    if (old != nullptr && old->HasPatchView())
    {
        if (old->NeedToBeSaved())
            old->ClearEditedFlag();
        // The new patch takes the old window's frame, and the idle pass asks
        // the old window to close.
        NSVostrane::CGlobalRect frame;
        old->GetWindowFrame(&frame);
        newPatch->OpenPatchView(&frame);
        old->SetStatusWantsToClose();
        return;
    }
    newPatch->OpenPatchView(nullptr);
}

void CPatchManager::RefillSlotFromSynth(CSynth* synth, TSlot slot)
{
    CPatch* refill = CreateEmptyPatch(false);
    refill->ConnectSynth(synth, slot, false);
}

void CPatchManager::DownLoadPatch(TPort port, TSlot slot, CPatch* patch)
{
    if (!IsPortUsable(port, slot))
        return;
    OnPort(port,
           [&]
           {
               if (patch->IsConnected())
               {
                   if (patch->IsPatchDirty())
                       return;
                   CSynth* oldSynth = patch->GetSynth();
                   const TPort oldPort{patch->GetPortNumber()};
                   const TSlot oldSlot = patch->GetSlotNumber();
                   patch->Disconnect();
                   if (!(oldPort == port && oldSlot == slot))
                       RefillSlotFromSynth(oldSynth, oldSlot);
               }
               if (CPortManager::gManager->IsSlotConnected(port, PortSlot(slot)))
                   if (CPatch* occupant = GetConnectedPatch(port, slot))
                       occupant->Disconnect();
               patch->ConnectSynth(CPortManager::gManager->GetSynth(port), slot, true);
           });
}

void CPatchManager::DisconnectPatch(CPatch* patch)
{
    if (!patch->IsConnected())
        return;
    CSynth* synth = patch->GetSynth();
    const TSlot slot = patch->GetSlotNumber();
    patch->Disconnect();
    RefillSlotFromSynth(synth, slot);
}
