// What the synth object tells about its instrument, its slots and the
// performance bound to it.

#include "portable/Port/CSynth.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSlotSelectionInfo.h"

// Answers questions about the instrument from state kept elsewhere in the synth object: the bound
// performance for patches, names and enabled slots, the slot records for sessions and locks, and
// the stored settings, clock and voice data, each paired with a flag that says whether it is still
// needed. Lock state comes from the bubble port and LED data from the port. The performance may be
// absent, so the slot queries that use it test for null and fall back to a neutral answer.
unsigned char CSynth::GetNumberOfSlots() const
{
    return fNumberOfSlots;
}

NSVostrane::u8 CSynth::GetPortNumber() const
{
    return fPortNumber;
}

CPerformance* CSynth::GetPerformance() const
{
    return fPerformance;
}

bool CSynth::IsPatchConnected(CSynthPort::TSlot slot) const
{
    return fPerformance != nullptr && fPerformance->HasPatch(CPerformance::TSlot(slot.fValue));
}

CPatch* CSynth::GetPatch(TSlot slot) const
{
    return fPerformance != nullptr ? fPerformance->GetPatch(CPerformance::TSlot(slot.fValue))
                                   : nullptr;
}

// Bit n stands for slot n: dirty patches in slots 0 and 2 give 1 | 4 = 5. With no performance
// GetPatch returns null for each slot, so the mask is 0.
unsigned CSynth::GetFetchingSlots() const
{
    unsigned fetching = 0;
    for (unsigned char number = 0; number < GetNumberOfSlots(); ++number)
        if (CPatch const* patch = GetPatch(TSlot(number)); patch != nullptr && patch->IsPatchDirty())
            fetching |= 1u << number;
    return fetching;
}

std::string CSynth::GetSlotPatchName(CSynthPort::TSlot slot) const
{
    return fPerformance != nullptr ? fPerformance->GetPatchName(CPerformance::TSlot(slot.fValue))
                                   : std::string();
}

// Without a performance the name is dropped silently.
void CSynth::SetSlotPatchName(TSlot slot, std::string const& name)
{
    if (fPerformance != nullptr)
        fPerformance->SetPatchName(CPerformance::TSlot(slot.fValue), name);
}

bool CSynth::IsSynthLocked() const
{
    return fBubblePort->IsLocked();
}

bool CSynth::IsGlobalSlotLocked() const
{
    return !fSynthSlot.IsInStep() || IsSynthLocked();
}

bool CSynth::IsSlotLocked(TSlot slot) const
{
    const CSlotData* entry = FindSlot(slot);
    // A slot without a record counts as locked, and a dirty performance locks all slots at once.
    return entry == nullptr || !entry->IsInStep() ||
           (fPerformance != nullptr && fPerformance->IsDirty()) || IsSynthLocked();
}

bool CSynth::IsSlotEnabled(CSynthPort::TSlot slot) const
{
    if (fPerformance == nullptr)
        return false;
    const CPerformanceHeader& header = fPerformance->GetPerformanceHeader();
    // While the header is dirty each slot reads as disabled, whatever its flag says.
    return !header.IsDirty() && header.IsSlotEnabled(CPerformanceHeader::TSlot(slot.fValue));
}

CSlotSelectionInfo CSynth::GetSlotSelectionInfo() const
{
    CSlotSelectionInfo info(CPerformance::kNumberOfSlots);
    if (fPerformance == nullptr)
        return info;
    // Runs over the performance's slots, not fNumberOfSlots, and, unlike IsSlotEnabled, reads the
    // flags even while the header is dirty.
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        info.SetStatus(
            CSlotSelectionInfo::TSlot(slot),
            fPerformance->GetPerformanceHeader().IsSlotEnabled(CPerformanceHeader::TSlot(slot)));
    return info;
}

bool CSynth::IsSynthNameAvailable() const
{
    return !fSettingsNeeded;
}

std::string CSynth::GetSynthName() const
{
    return fSettings.GetName();
}

bool CSynth::IsInPerformanceMode() const
{
    return fSettings.IsPerfMode();
}

const CSynthMap& CSynth::GetSynthDataSystemInfo() const
{
    return fSettings;
}

NSVostrane::u32 CSynth::GetSynthDataSystemInfoTimeStamp() const
{
    return fSettingsTimeStamp;
}

bool CSynth::IsClockExternal() const
{
    // While the clock data is still needed the answer is false, so GetClockRate then takes the
    // performance's rate.
    return !fClockNeeded && fClock.fInternalClock == 0;
}

NSVostrane::u16 CSynth::GetClockRate() const
{
    if (IsClockExternal())
        return fClock.fRate;
    // On the internal clock the performance header holds the rate; with no performance the default
    // of CSysClockInfo, 120, is returned.
    return fPerformance != nullptr ? fPerformance->GetPerformanceHeader().fMasterClockRate
                                   : CSysClockInfo().fRate;
}

NSVostrane::u8 CSynth::GetCurrentNumberOfVoices(bool& known, TSlot slot) const
{
    // Set before the slot is looked up, so a 0 with known true can also mean that the slot has no
    // record.
    known = !fVoicesNeeded;
    if (!known || FindSlot(slot) == nullptr)
        return 0;
    return fVoices.GetNumber(CCurrentVoiceInfo::TSlot(slot.fValue));
}

NSVostrane::u8 CSynth::GetLastUsedMidiController(TSlot slot) const
{
    const CSlotData* entry = FindSlot(slot);
    return entry != nullptr ? entry->fLastLearnedController : kNoController;
}

NSVostrane::u8 CSynth::GetSessionNumber(TSlot slot) const
{
    const CSlotData* entry = FindSlotOrSynth(slot);
    // The 0 for a missing record looks like any other number; IsSessionNumberOk returns false in
    // that case instead.
    return entry != nullptr ? entry->fSession : 0;
}

bool CSynth::IsSessionNumberOk(TSlot slot, NSVostrane::u8 n) const
{
    const CSlotData* entry = FindSlotOrSynth(slot);
    return entry != nullptr && entry->IsSessionNumberOk(n);
}

// This and the next three accessors need a bound performance: they dereference fPerformance
// without a test.
bool CSynth::IsPerformanceDirty() const
{
    return fPerformance->IsDirty();
}

CPerformanceHeader& CSynth::GetPerformanceHeader() const
{
    return fPerformance->GetPerformanceHeader();
}

CPerfKnobMap& CSynth::GetPerformanceKnobMap() const
{
    return fPerformance->GetKnobMap();
}

std::string CSynth::GetPerformanceName() const
{
    return fPerformance->GetName();
}

// The result is a reference, so the answer for kNone must be a static object that outlives the
// call.
const CLedBlinkData& CSynth::GetLedBlinkData(TSlot slot) const
{
    if (slot.fValue != TSlot::kNone)
        return fPort->GetLedBlinkData(CSynthPort::TSlot(slot.fValue));
    // Nothing blinks for no slot.
    static const CLedBlinkData kNoSlot;
    return kNoSlot;
}

void CSynth::ZeroLedBlinkData(TSlot slot)
{
    if (slot.fValue != TSlot::kNone)
        fPort->ZeroLedData(CSynthPort::TSlot(slot.fValue));
}

void CSynth::FlushLedBlinkData(TSlot slot)
{
    if (slot.fValue != TSlot::kNone)
        fPort->FlushLedData(CSynthPort::TSlot(slot.fValue));
}

void CSynth::SetBlinkAccepted(TSlot slot, bool accepted)
{
    // Tests for a slot record, not just for kNone as the LED methods above do, so a number without
    // a record changes nothing.
    if (FindSlot(slot) != nullptr)
        fPort->SetBlinkAccepted(CSynthPort::TSlot(slot.fValue), accepted);
}

// The default answer; CVelorixQ5V overrides it with true.
bool CSynth::HasGlobalModulationWheels() const
{
    return false;
}
