// What a slot's patch asks of its performance: binding into and out of a
// slot, the synth, the name and the edited flag.

#include "portable/Patch/performance/CPerformance.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CSynth.h"

void CPerformance::ConnectPatch(TSlot slot, CPatch* patch, bool download)
{
    if (slot.fValue >= kNumberOfSlots)
        return;
    // The patch that held the slot lets go of it first, so that it no
    // longer counts itself bound here.
    if (CPatch* occupant = fPatch[slot.fValue]; occupant != nullptr && occupant != patch)
        occupant->Disconnect();
    fPatch[slot.fValue] = patch;
    fHeader.SetPatchName(CPerformanceHeader::TSlot(slot.fValue), patch->GetFlashName());
    if (download)
    {
        if (fSynth != nullptr)
            fSynth->DownloadPatch(CSynth::TSlot(slot.fValue));
        SetEdited();
    }
    else if (fSynth != nullptr)
    {
        fSynth->RequestEditorSyncLock(CSynth::TSlot(slot.fValue));
        // The synth's assignments of the slot are unknown until the map is
        // read again.
        fKnobMap.ClearMap();
        fKnobMap.SetDirty(true);
    }
}

void CPerformance::DisconnectPatch(TSlot slot)
{
    if (slot.fValue >= kNumberOfSlots)
        return;
    fKnobMap.ClearSlot(CPerfKnobMap::TSlot(slot.fValue));
    fPatch[slot.fValue] = nullptr;
    SetEdited();
}

CSynth* CPerformance::GetSynth() const
{
    return fSynth;
}

std::string CPerformance::GetName() const
{
    return fHeader.fName;
}

bool CPerformance::IsVoidPerformance() const
{
    return fVoidPerformance;
}

bool CPerformance::IsEdited() const
{
    return fEdited;
}

void CPerformance::SetEdited()
{
    if (fEdited)
        return;
    fEdited = true;
    RefreshPatchWindowNames();
}
