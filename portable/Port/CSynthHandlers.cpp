// What the instrument's own messages change in the synth object: its
// settings, voice counts, clock, learned controllers and session numbers,
// and the releases that make the editor start over with a slot or the
// performance.

#include "portable/Port/CSynth.h"

#include "Vostrane/Core/app/CTimer.h"
#include "gui/MIDICtrl.h"
#include "messages/CMMidiLearn.h"
#include "messages/CMNumberOfVoicesDump.h"
#include "messages/CMPerformanceModeChange.h"
#include "messages/CMPerformanceRelease.h"
#include "messages/CMSessionNumberDump.h"
#include "messages/CMSessionPatchRelease.h"
#include "messages/CMSynthDataDump.h"
#include "messages/CMSysClockInfo.h"
#include "portable/Patch/CPatchManager.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Patch/CPerformanceManager.h"

void CSynth::HandleSynthDataDump(const CMSynthDataDump& dump)
{
    fSettings = dump.GetSynthMap();
    fSettingsNeeded = false;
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
    fMidiLearnNeeded = false;
    const unsigned char controller = learn.GetController();
    if (controller >= kNoController)
        return;
    const MIDICtrl::TCtrl ctrl(controller);
    if (!MIDICtrl::IsValid(ctrl) || MIDICtrl::IsPreAssigned(ctrl))
        return;
    if (CSlotData* entry = FindSlot(TSlot(learn.GetSlot().fValue)))
        entry->fLastLearnedController = controller;
}

void CSynth::HandlePerformanceModeChange(const CMPerformanceModeChange& change)
{
    fSettings.SetPerfMode(change.IsPerformanceMode());
}

void CSynth::HandleSessionNumberDump(const CMSessionNumberDump& dump, TSlot slot)
{
    if (slot.fValue == TSlot::kNone)
    {
        fSynthSlot.SetSessionNumber(dump.GetSessionNumber());
        return;
    }
    CSlotData* entry = FindSlot(slot);
    if (entry == nullptr)
        return;
    entry->SetSessionNumber(dump.GetSessionNumber());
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
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->CreateEmptyUploadPatch(CPatchManager::TPort(fPortNumber),
                                                        CPatchManager::TSlot(slot.fValue), true);
    if (!fIdleBoosted)
        BoostIdle(true);
    fEditorSync = EEditorSync::kAnnounced;
}

void CSynth::HandlePerformanceRelease(const CMPerformanceRelease& release)
{
    fSynthSlot.SetSessionNumber(release.GetSessionNumber());
    CPerformanceManager::CreateInitialPerformanceForSynth(*this);
    if (!fIdleBoosted)
        BoostIdle(true);
    fEditorSync = EEditorSync::kAnnounced;
}
