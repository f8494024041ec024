// What a slot's patch asks of its performance: binding into and out of a
// slot, the synth, the name and the edited flag.

#include "portable/Patch/performance/CPerformance.h"

#include "Vostrane/Core/app/CApplication.h"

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
    if (fEditedMark.IsStale())
        fEditedMark.Set(ComputeEdited());
    return fEditedMark.IsMarked();
}

bool CPerformance::ShowsEdited() const
{
    // An edit of a clear performance shows at once; while marked, the idle
    // pass finds whether later edits undid the change.
    if (fEditedMark.IsStale() && !fEditedMark.IsMarked())
        fEditedMark.Set(ComputeEdited());
    return fEditedMark.IsMarked();
}

void CPerformance::SetEdited()
{
    // Computed later: a handler may note its edit before it changes the
    // model, and a knob drag's steps must not compute images.
    fEditedMark.NoteEdit();
}

void CPerformance::ClearEditedFlag()
{
    fEditedMark.Clear();
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->ClearEditedFlag();
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CPerformance::TakeDocumentImage()
{
    for (CPatch* patch : fPatch)
        if (patch != nullptr)
            patch->TakeDocumentImage();
    fEditedMark.Saved(EditedMarkImage());
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CPerformance::RefreshEditedMark()
{
    if (fEditedMark.IsStale() && fEditedMark.Set(ComputeEdited()))
        NSVostrane::CApplication::ForceSetupIfRunning();
}

bool CPerformance::ComputeEdited() const
{
    return fEditedMark.Differs([this] { return EditedMarkImage(); });
}

bool CPerformance::IsDocument() const
{
    return fSynth == nullptr && !fVoidPerformance && fEditedMark.HasSavedImage();
}

bool CPerformance::NeedToBeSaved() const
{
    return IsDocument() && IsEdited();
}

bool CPerformance::HasOtherSlotWindow(CPatch const& patch) const
{
    for (CPatch const* slot : fPatch)
        if (slot != nullptr && slot != &patch && slot->HasPatchView())
            return true;
    return false;
}
