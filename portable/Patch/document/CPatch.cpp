// The patch document: construction, binding to a performance and a synth,
// its state, accessors, names and edited flag, and the synchronisation flags
// and DSP-load forwarders the handlers use.

#include "portable/Patch/document/CPatch.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/File/ResourceText.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XPatchError.h"

#include <sstream>

namespace
{
constexpr long kTextNameNotYetRead = 400128040;
constexpr long kTextNewPatchName = 400128041;
constexpr std::size_t kWindowNameCapacity = 100;
} // namespace

CPatch::CPatch(bool openView, NSVostrane::CGlobalRect const* frame)
    : fPatchLoad(std::make_unique<CPatchLoad>()),
      fParamSettings(std::make_unique<CPatchParamSetting>()),
      fCtrlMap(std::make_unique<CCtrlMap>()),
      fMorphMap(std::make_unique<CMorphMap>(*fParamSettings)),
      fKnobMap(std::make_unique<CKnobMap>()), fPatchHeader(std::make_unique<CPatchHeader>())
{
    // Read from the resources only while still empty. GetFlashName returns this text instead of
    // the stored name as long as the flash name record is dirty.
    if (kFlashNameDirtyName.empty())
        kFlashNameDirtyName = Utils::GetResourceString(kTextNameNotYetRead);
    fFlashName = Utils::GetResourceString(kTextNewPatchName);
    for (unsigned char v = 0; v < CPatchParamSetting::kNoOfParamSettings; ++v)
    {
        // Settings and morph map get the same variation numbers, 0 to kNoOfParamSettings - 1; the
        // map was constructed on these very settings.
        fParamSettings->AddParamSetting(v);
        fMorphMap->AddParamSetting(v);
    }
    fPatchSettings.Initiate();
    fWindowName.reserve(kWindowNameCapacity);
    SetWindowName();
    // The view opens last, once the settings, the morph map and the window name are filled in.
    if (openView)
        OpenPatchView(frame);
}

CPatch::~CPatch()
{
    // A window left open would call back into the freed patch as it goes:
    // it goes first (its destructor makes the patch forget it).
    DestroyPatchView();
    // Takes the patch out of its performance's slot while the members still exist: Disconnect
    // works on the maps, the areas and the window name.
    Disconnect();
}

// ---- Binding

void CPatch::ConnectPerformance(CPerformance* performance, TSlot slot)
{
    BindToSlot(performance, slot, false);
}

void CPatch::ConnectSynth(CSynth* synth, TSlot slot, bool download)
{
    // A synth let go of its performance without a new one has none to bind
    // to: refused before anything changes.
    CPerformance* performance = synth->GetPerformance();
    if (performance == nullptr)
    {
        XPatchError error(XPatchError::kNoDump);
        error.fMessage = "The synth has no performance.";
        throw error;
    }
    BindToSlot(performance, slot, download);
}

void CPatch::BindToSlot(CPerformance* performance, TSlot slot, bool download)
{
    // Left behind, the old slot would keep pointing at the patch after it
    // is deleted.
    if (fPerformance != nullptr && (fPerformance != performance || !(fSlot == slot)))
    {
        WithdrawPortBlinkAccepted();
        // DisconnectPatch needs the old performance and the old slot, so this runs before either
        // field is overwritten. Moving from slot 0 to slot 2 of one performance frees slot 0 here;
        // binding again to the same slot skips the block.
        fPerformance->DisconnectPatch(fSlot);
    }
    // Both fields are set before ConnectPatch receives this patch, so whatever asks the patch
    // about its binding during that call gets the new one.
    fPerformance = performance;
    fSlot = slot;
    fPerformance->ConnectPatch(slot, this, download);
    UpdatePortBlinkAccepted();
    SetWindowName();
}

void CPatch::Disconnect()
{
    if (fPerformance != nullptr)
    {
        WithdrawPortBlinkAccepted();
        fPerformance->DisconnectPatch(fSlot);
        fPerformance = nullptr;
        fSlot = TSlot{TSlot::kNone};
        // Tested after the binding is gone. IsLocked counts a dirty patch as locked even without a
        // synth, so flags left set would keep the unbound patch locked.
        if (IsPatchDirty())
        {
            ClearAllDirtyFlags();
            UpdatePatchViewGraphics();
        }
    }
    ZeroLedBlinkData();
    // Rebuilt with fPerformance null, so the title loses its performance, slot and synth parts.
    // This also runs for a patch that was never bound.
    SetWindowName();
    ForceSetup();
}

// ---- State

bool CPatch::IsConnected() const
{
    // A true answer implies that both the performance and its synth exist, which is what lets
    // callers use GetSynth() without a null check after asking.
    if (fPerformance == nullptr)
        return false;
    CSynth const* synth = fPerformance->GetSynth();
    if (synth == nullptr)
        return false;
    // A Turvik port reaches slot A of its instrument only. Without a port
    // manager (or a port object) the port is of no type, so any slot counts.
    CPortManager const* manager = CPortManager::gManager;
    if (manager == nullptr ||
        manager->GetPortType(CPortManager::TPortNumber(synth->GetPortNumber())) != Port::kTurvik)
        return true;
    return fSlot.fValue == Slot::kOne.fValue;
}

bool CPatch::IsPatchDirty() const
{
    // One dirty part is enough. ClearAllDirtyFlags resets these same six parts; a part added here
    // must be reset there too, or Disconnect would leave the patch dirty.
    return fSync.IsAnyRecordDirty() || fMorphMap->IsDirty() || fKnobMap->IsDirty() ||
           fCtrlMap->IsDirty() || fVoiceArea.IsDirty() || fFxArea.IsDirty();
}

bool CPatch::IsLocked() const
{
    // IsConnected comes first because GetSynth dereferences the performance. A patch without a
    // connection can still be locked, through its dirty flags alone.
    return (IsConnected() && GetSynth()->IsSlotLocked(fSlot)) || IsPatchDirty();
}

bool CPatch::IsPerformancePatch() const
{
    if (fPerformance == nullptr)
        return false;
    // With a synth, its mode decides, and only once its name is available; without one, any
    // performance that is not void counts.
    if (CSynth const* synth = fPerformance->GetSynth())
        return synth->IsSynthNameAvailable() && synth->IsInPerformanceMode();
    return !fPerformance->IsVoidPerformance();
}

bool CPatch::IsDeletable() const
{
    return fPatchView == nullptr && fPerformance == nullptr && !fSaving;
}

bool CPatch::NeedToBeSaved() const
{
    // A patch bound to a performance answers false however much it was edited; SetEdited passes
    // its edits on to that performance.
    return fPerformance == nullptr && IsEdited();
}

// ---- Accessors

CSynth* CPatch::GetSynth() const
{
    // Needs a bound performance. The result is null when that performance has no synth, so
    // IsConnected is the check to make first.
    return fPerformance->GetSynth();
}

NSVostrane::u8 CPatch::GetPortNumber() const
{
    return GetSynth()->GetPortNumber();
}

CPatchData& CPatch::GetPatchData(NSFile_V7::EContext context)
{
    switch (context)
    {
    case NSFile_V7::kFXArea:
        return fFxArea;
    case NSFile_V7::kVoiceArea:
        return fVoiceArea;
    case NSFile_V7::kPatchSettings:
        return fPatchSettings;
    }
    // Reached only by a value outside the three cases, which then gets the voice area.
    return fVoiceArea;
}

CPatchData const& CPatch::GetPatchData(NSFile_V7::EContext context) const
{
    // The cast only reuses the selection above, which picks a member and changes nothing.
    return const_cast<CPatch*>(this)->GetPatchData(context);
}

CPatchHeader& CPatch::GetPatchHeader()
{
    return *fPatchHeader;
}

CPatchHeader const& CPatch::GetPatchHeader() const
{
    return *fPatchHeader;
}

CPatchHeader& CPatch::GetRequestedPatchHeader()
{
    return fSync.GetRequestedHeader();
}

CPatchHeader const& CPatch::GetRequestedPatchHeader() const
{
    return fSync.GetRequestedHeader();
}

CPatchParamSetting& CPatch::GetParamSettings()
{
    return *fParamSettings;
}

CPatchParamSetting const& CPatch::GetParamSettings() const
{
    return *fParamSettings;
}

CMorphMap& CPatch::GetMorphMap()
{
    return *fMorphMap;
}

CMorphMap const& CPatch::GetMorphMap() const
{
    return *fMorphMap;
}

CKnobMap& CPatch::GetKnobMap()
{
    return *fKnobMap;
}

CKnobMap const& CPatch::GetKnobMap() const
{
    return *fKnobMap;
}

CCtrlMap& CPatch::GetCtrlMap()
{
    return *fCtrlMap;
}

CCtrlMap const& CPatch::GetCtrlMap() const
{
    return *fCtrlMap;
}

CPatchLoad& CPatch::GetPatchLoad()
{
    return *fPatchLoad;
}

CPatchLoad const& CPatch::GetPatchLoad() const
{
    return *fPatchLoad;
}

NSFile_V11::CModuleParamData_11 const& CPatch::GetUntouchedValues(NSFile_V7::EContext context) const
{
    // Every context but the voice area gets the FX values, kPatchSettings included, unlike in
    // GetPatchData.
    return context == NSFile_V7::kVoiceArea ? fUntouchedVoice : fUntouchedFx;
}

CMutaSynthData& CPatch::GetMutaSynthData()
{
    // Made on the first request and kept for later ones.
    if (fMutaSynthData == nullptr)
        fMutaSynthData = std::make_unique<CMutaSynthData>(*this);
    return *fMutaSynthData;
}

NSVostrane::u8 CPatch::GetFocusedParamSetting() const
{
    const NSVostrane::u8 variation = fPatchHeader->fFocusedVariation;
    // An invalid number in the header reads as variation 0; the header itself is not corrected.
    return CPatchParamSetting::IsValidParamSetting(variation) ? variation : 0;
}

void CPatch::UpdateParamSettingFocus(NSVostrane::u8 variation)
{
    if (!CPatchParamSetting::IsValidParamSetting(variation) ||
        fPatchHeader->fFocusedVariation == variation)
        return;
    fPatchHeader->fFocusedVariation = variation;
    // Only variations below the audition one are remembered, so moving the focus onto the audition
    // variation leaves fDocumentFocus as it was.
    if (variation < CMutaSynthData::kAuditionVariation)
        fDocumentFocus = variation;
    UpdatePatchViewGraphics();
}

bool CPatch::HasUnsavedAudition() const
{
    return GetFocusedParamSetting() == CMutaSynthData::kAuditionVariation;
}

NSVostrane::u8 CPatch::GetNumberOfParamSettings() const
{
    return fParamSettings->GetNumberOfParamSettings();
}

bool CPatch::DoesParamSettingExist(NSVostrane::u8 variation) const
{
    return fParamSettings->DoesParamSettingExist(variation);
}

std::string CPatch::GetWindowsMenuName() const
{
    if (!fWindowName.empty())
        return fWindowName;
    std::string name = GetNameFromDefaultFileSpec();
    if (name.empty())
        name = Utils::GetResourceString(kTextNewPatchName);
    return name;
}

std::string CPatch::GetFlashName() const
{
    return fSync.IsDirty(ERecord::kFlashName) ? kFlashNameDirtyName : fFlashName;
}

void CPatch::SetFlashName(std::string const& name)
{
    fFlashName = name;
    // Must precede SetWindowName: while the record is dirty, GetFlashName would still put the
    // placeholder into the title.
    fSync.MarkClean(ERecord::kFlashName);
    if (IsConnected())
        GetSynth()->SetSlotPatchName(fSlot, fFlashName);
    SetWindowName();
}

void CPatch::SetWindowName()
{
    try
    {
        std::ostringstream title;
        // For performance "Live", patch "Bass", slot value 1 and a synth named "Rig" in
        // performance mode, the title is "Live::Bass in Slot B on Rig". If the synth's name is not
        // available, the prefix goes as well, and port number 0 gives "Bass in Slot B on Port 1".
        if (IsPerformancePatch())
            title << fPerformance->GetName() << "::";
        title << GetFlashName();
        if (fPerformance != nullptr)
        {
            title << " in Slot " << static_cast<char>('A' + fSlot.fValue);
            if (IsConnected())
            {
                CSynth const* synth = GetSynth();
                if (synth->IsSynthNameAvailable())
                    title << " on " << synth->GetSynthName();
                else
                    title << " on Port " << synth->GetPortNumber() + 1;
            }
        }
        fWindowName = title.str();
    }
    catch (...)
    {
        // A title is only shown: the old one stays rather than failing the
        // binding or edit that asked for it.
    }
}

void CPatch::SetContextFocus(NSFile_V7::EContext context)
{
    fFocus.SetContextFocus(context);
}

void CPatch::SetMorphIndicator(TMorphGroup group, NSVostrane::u8 value)
{
    // A group beyond the array is ignored here and reads as 0 in GetMorphIndicator.
    if (group.fValue < fMorphIndicators.size())
        fMorphIndicators[group.fValue] = value;
}

NSVostrane::u8 CPatch::GetMorphIndicator(TMorphGroup group) const
{
    return group.fValue < fMorphIndicators.size() ? fMorphIndicators[group.fValue] : 0;
}

void CPatch::SetEdited()
{
    if (fPerformance != nullptr)
        fPerformance->SetEdited();
    // Computed later: a handler may note its edit before it changes the
    // model, and a knob drag's steps must not compute images.
    fEditedMark.NoteEdit();
}

void CPatch::ClearEditedFlag()
{
    // The saved image stays in the mark, so later edits are still compared with the document as
    // last read or written.
    fEditedMark.Clear();
}

void CPatch::TakeDocumentImage()
{
    // Makes the model's present state the one later edits are compared with, so the model must
    // match the document when this is called.
    fEditedMark.Saved(EditedMarkImage());
}

bool CPatch::IsEdited() const
{
    // An image is compared only when an edit came since the last computation. The audition test
    // below is separate: focusing that variation makes the patch count as edited whatever the mark
    // says.
    if (fEditedMark.IsStale())
        fEditedMark.Set(ComputeEdited());
    return fEditedMark.IsMarked() || HasUnsavedAudition();
}

bool CPatch::ShowsEdited() const
{
    // An edit of a clear patch shows at once; while marked, the idle pass
    // finds whether later edits undid the change.
    if (fEditedMark.IsStale() && !fEditedMark.IsMarked())
        fEditedMark.Set(ComputeEdited());
    // Unlike IsEdited, this also shows the edits of the performance the patch is bound to, when
    // that performance is a document.
    return fEditedMark.IsMarked() || HasUnsavedAudition() ||
           (fPerformance != nullptr && fPerformance->IsDocument() && fPerformance->ShowsEdited());
}

void CPatch::RefreshEditedMark()
{
    // Set returns true only when the mark changed, so a recomputation with the same result asks
    // for no set-up pass.
    if (fEditedMark.IsStale() && fEditedMark.Set(ComputeEdited()))
        ForceSetup();
}

bool CPatch::ComputeEdited() const
{
    // A value moved from 40 to 41 and back to 40 gives the saved bytes again, hence false. Without
    // a saved image, one edit gives true and no image is made.
    return fEditedMark.Differs([this] { return EditedMarkImage(); });
}

// ---- Synchronisation

void CPatch::ClearAllDirtyFlags()
{
    fSync.MarkAllClean();
    // The title depends on whether the flash name record is dirty, so it is rebuilt after the
    // records are marked clean.
    SetWindowName();
    fMorphMap->SetDirty(false);
    fKnobMap->SetDirty(false);
    fCtrlMap->SetDirty(false);
    fVoiceArea.ClearAllDirtyFlags();
    fFxArea.ClearAllDirtyFlags();
}

void CPatch::SetAllSyncronizationFlags()
{
    fSync.MarkRequestsSent();
}

void CPatch::AddModuleToPatchLoad(CModule const& module)
{
    fPatchLoad->AddModule(&module);
    // Each change to the load is followed by this call, here and in the methods below; a new
    // method that changes the load needs it too.
    UpdatePortBlinkAccepted();
}

void CPatch::RemoveModuleFromPatchLoad(CModule const& module)
{
    fPatchLoad->RemoveModule(&module);
    UpdatePortBlinkAccepted();
}

void CPatch::AddCableToPatchLoad(NSFile_V7::EContext context)
{
    fPatchLoad->AddCable(context);
    UpdatePortBlinkAccepted();
}

void CPatch::RemoveCableFromPatchLoad(NSFile_V7::EContext context)
{
    fPatchLoad->RemoveCable(context);
    UpdatePortBlinkAccepted();
}

void CPatch::DspGroupChanged(NSFile_V7::EContext context)
{
    fPatchLoad->DspGroupChanged(context);
    UpdatePortBlinkAccepted();
}

NSVostrane::u32 CPatch::GetFreeDynamicRam() const
{
    return fPatchLoad->GetFreeDynamicRam();
}

void CPatch::SetDspReportedLoad(NSFile_V7::EContext context, SModuleResourceSpec const& spec)
{
    // Only a connected patch has a synth to flush; the flush requirement in fSync is set either
    // way.
    if (IsConnected())
        GetSynth()->FlushLedBlinkData(fSlot);
    fSync.RequireLedFlush();
    fPatchLoad->SetDspReportedLoad(context, spec);
    UpdatePortBlinkAccepted();
}

// ---- Focus questions

NSFile_V7::CParamSpec CPatch::GetParamFocus() const
{
    return fFocus.GetParamFocus();
}
