// The patch manager and the slots of performances: empty and initial slot
// patches, and handing a performance's slot over to a new patch.

#include "portable/Patch/managers/CPatchManager.h"

#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"

// Makes slot patches for a performance. An empty patch has its flags settled first and then goes
// through BindToPerformance, which takes the slot on the synth's port when the performance has a
// synth and the performance's own slot otherwise. An initial patch is only connected to the
// performance and skips the window handover.
CPatch* CPatchManager::CreateEmptyPerformancePatch(CPerformance& performance, TSlot slot)
{
    CPatch* patch = CreateEmptyPatch(false);
    patch->ClearAllDirtyFlags();
    patch->SetAllSyncronizationFlags();
    BindToPerformance(patch, performance, slot);
    return patch;
}

// The dirty flags stay as CreateEmptyPatch leaves them, so the caller decides: FillSlot clears
// them, an upload keeps them.
CPatch* CPatchManager::CreateInitialPatchForPerformance(CPerformance& performance, TSlot slot)
{
    const bool enabled =
        performance.GetPerformanceHeader().IsSlotEnabled(CPerformanceHeader::TSlot{slot.fValue});
    CPatch* patch = CreateEmptyPatch(enabled);
    patch->ConnectPerformance(&performance, slot);
    return patch;
}

void CPatchManager::BindToPerformance(CPatch* patch, CPerformance& performance, TSlot slot)
{
    // In both branches the handover precedes the connect: it looks up the slot's present patch and
    // disconnects it, and afterwards that lookup could find the new patch itself.
    if (CSynth* synth = performance.GetSynth())
    {
        HandlePatchConnection(patch, true, TPort{synth->GetPortNumber()}, slot);
        patch->ConnectSynth(synth, slot, true);
    }
    else
    {
        HandlePatchConnection(patch, true, performance, slot);
        patch->ConnectPerformance(&performance, slot);
    }
}

void CPatchManager::HandlePatchConnection(CPatch* newPatch, bool openView,
                                          CPerformance& performance, TSlot slot)
{
    HandOverWindow(performance.GetPatch(slot), newPatch, openView);
}
