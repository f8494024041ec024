// What the instrument's own messages change in the synth object: its
// settings, voice counts, clock, learned controllers and session numbers,
// and the releases that make the editor start over with a slot or the
// performance.

#include "portable/Port/CSynth.h"

#include "Vostrane/Core/app/CTimer.h"
#include "messages/synth/CMMidiLearn.h"
#include "messages/synth/CMNumberOfVoicesDump.h"
#include "messages/synth/CMPerformanceModeChange.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMSessionNumberDump.h"
#include "messages/synth/CMSessionPatchRelease.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSysClockInfo.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/maps/MIDICtrl.h"
#include "portable/Patch/performance/CPerformance.h"

void CSynth::HandleSynthDataDump(const CMSynthDataDump& dump)
{
    fSettings = dump.GetSynthMap();
    // Lowered only after the copy, so settings whose copy throws still count as needed.
    fSettingsNeeded = false;
    // The stamp keeps 32 bits of the millisecond clock and so wraps after about 49.7 days. Compare
    // it by difference, not by size.
    fSettingsTimeStamp = static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS());
    if (fPerformance != nullptr)
        fPerformance->RefreshPatchWindowNames();
}

void CSynth::HandleNumberOfVoicesDump(const CMNumberOfVoicesDump& dump)
{
    fVoices = dump.GetVoiceInfo();
    fVoicesNeeded = false;
}

void CSynth::HandleSysClockInfoDump(const CMSysClockInfo& info)
{
    fClock = info.GetClockInfo();
    fClockNeeded = false;
}

void CSynth::HandleMidiLearn(const CMMidiLearn& learn)
{
    // Lowered before the checks below, so an answer that names no usable controller still settles
    // the request.
    fMidiLearnNeeded = false;
    const unsigned char controller = learn.GetController();
    if (controller >= kNoController)
        return;
    const MIDICtrl::TCtrl ctrl(controller);
    // Only a valid controller is looked up for a fixed assignment, as the first test ends the
    // condition. Controllers already assigned are not recorded as learned.
    if (!MIDICtrl::IsValid(ctrl) || MIDICtrl::IsPreAssigned(ctrl))
        return;
    if (CSlotData* entry = FindSlot(TSlot(learn.GetSlot().fValue)))
        entry->fLastLearnedController = controller;
}

void CSynth::HandlePerformanceModeChange(const CMPerformanceModeChange& change)
{
    // Changes the one flag inside the stored settings; the other settings and their needed flag
    // stay as they are.
    fSettings.SetPerfMode(change.IsPerformanceMode());
}

void CSynth::HandleSessionNumberDump(const CMSessionNumberDump& dump, TSlot slot)
{
    // No slot means the number belongs to the performance, which is kept in fSynthSlot, the same
    // place HandlePerformanceRelease writes.
    if (slot.fValue == TSlot::kNone)
    {
        fSynthSlot.SetSessionNumber(dump.GetSessionNumber());
        return;
    }
    CSlotData* entry = FindSlot(slot);
    if (entry == nullptr)
        return;
    entry->SetSessionNumber(dump.GetSessionNumber());
    // Blink data held for the slot came in under the earlier session number, so it is dropped with
    // it.
    FlushLedBlinkData(slot);
}

void CSynth::HandleSessionPatchRelease(const CMSessionPatchRelease& release)
{
    const TSlot slot(release.GetSlot());
    CSlotData* entry = FindSlot(slot);
    if (entry == nullptr)
        return;
    entry->SetSessionNumber(release.GetSessionNumber());
    FlushLedBlinkData(slot);
    // Without a patch manager the new session number and the flushed blink data still stand; only
    // the empty patch is not made.
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->CreateEmptyUploadPatch(CPatchManager::TPort(fPortNumber),
                                                        CPatchManager::TSlot(slot.fValue), true);
    // Tested first so that several releases in a row boost the idle rate once.
    if (!fIdleBoosted)
        BoostIdle(true);
    fEditorSync = EEditorSync::kAnnounced;
}

void CSynth::HandlePerformanceRelease(const CMPerformanceRelease& release)
{
    fSynthSlot.SetSessionNumber(release.GetSessionNumber());
    // The new session number is stored before this call, so whatever the manager reads from the
    // synth object already belongs to the new performance.
    CPerformanceManager::CreateInitialPerformanceForSynth(*this);
    if (!fIdleBoosted)
        BoostIdle(true);
    fEditorSync = EEditorSync::kAnnounced;
}
