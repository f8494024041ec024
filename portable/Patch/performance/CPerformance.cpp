// The performance's life, its binding to a synth, its names and edited flag,
// and what it still has to ask the synth for.

#include "portable/Patch/performance/CPerformance.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CSynth.h"

CPerformance::CPerformance()
    : fPendingSlotSelection(std::make_unique<CSlotSelectionInfo>(kNumberOfSlots))
{
}

// The synth is unbound first, so fSynth is already null when the patches disconnect. The loop
// holds a copy of each pointer, so emptying the slot during the call does not disturb it.
CPerformance::~CPerformance()
{
    if (fSynth != nullptr)
        DisconnectSynth(false);
    // Each patch empties its slot through DisconnectPatch.
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->Disconnect();
}

// synth must not be null. fSynth is set before the synth is called, so code reached from that call
// already sees the binding.
void CPerformance::ConnectSynth(CSynth* synth, bool download)
{
    fSynth = synth;
    synth->ConnectPerformance(this, download);
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->UpdatePortBlinkAccepted();
    fSelectFocusedSlotWindow = !download;
    RefreshPatchWindowNames();
}

void CPerformance::DisconnectSynth(bool makeNew)
{
    CSynth* synth = fSynth;
    if (synth == nullptr)
        return;
    // While the patches still reach the synth: a new performance it makes
    // binds patches of its own to the slots.
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->WithdrawPortBlinkAccepted();
    // Cleared before the synth is told, so a nested call returns at the null test above; the local
    // pointer still reaches the synth.
    fSynth = nullptr;
    synth->DisconnectPerformance(makeNew);
    for (CPatch* patch : fPatch)
    {
        if (patch != nullptr)
        {
            patch->ZeroLedBlinkData();
            patch->SetWindowName();
        }
    }
}

std::string CPerformance::GetPatchName(TSlot slot) const
{
    // A slot value outside 0..3 stands for no slot and must be stopped before it is converted to
    // the header's slot type.
    if (slot.fValue >= kNumberOfSlots)
        return {};
    return fHeader.GetPatchName(CPerformanceHeader::TSlot(slot.fValue));
}

void CPerformance::SetPatchName(TSlot slot, std::string const& name)
{
    if (slot.fValue >= kNumberOfSlots)
        return;
    fHeader.SetPatchName(CPerformanceHeader::TSlot(slot.fValue), name);
    SetEdited();
}

void CPerformance::SetName(std::string const& name)
{
    fHeader.SetName(name);
    SetEdited();
    RefreshPatchWindowNames();
}

void CPerformance::OpenSlotWindow(TSlot slot) const
{
    if (CPatch* patch = GetPatch(slot))
        patch->OpenPatchView(nullptr);
}

void CPerformance::RefreshPatchWindowNames()
{
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->SetWindowName();
}

bool CPerformance::IsDirty() const
{
    // An empty slot counts as dirty, unlike in the other loops, which skip it: a performance with
    // three known patches is still dirty.
    for (CPatch const* patch : fPatch)
        if (patch == nullptr || patch->IsPatchDirty())
            return true;
    return fHeader.IsDirty() || fKnobMap.IsDirty() || fPageFocusDirty;
}

bool CPerformance::IsDeletable() const
{
    // The destructor unbinds and disconnects, so deletion waits until no load, save or synth still
    // uses the performance.
    if (fLoading || fSaving || fSynth != nullptr)
        return false;
    for (CPatch const* patch : fPatch)
        if (patch != nullptr && patch->HasPatchView())
            return false;
    return true;
}

// A local performance is never locked, whatever any synth's state.
bool CPerformance::IsLocked() const
{
    return fSynth != nullptr && fSynth->IsGlobalSlotLocked();
}

// Empty slots have no flag to clear, so IsDirty stays true afterwards while a slot lacks a patch.
// The edited mark is separate and is not touched here.
void CPerformance::ClearAllDirtyFlags()
{
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->ClearAllDirtyFlags();
    fHeader.SetDirty(false);
    fKnobMap.SetDirty(false);
    fPageFocusDirty = false;
}
