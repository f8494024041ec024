// The clean-up pass: called whenever the port has no request outstanding, it
// sends the single next message that brings the editor and the instrument
// into step, in a fixed order of priority.

#include "portable/Port/CSynth.h"

#include "messages/CBubble.h"
#include "messages/performance/CMCompletePerformanceDump.h"
#include "messages/synth/CMDumpBubbleDestination.h"
#include "messages/synth/CMPlayNote.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSynthUnlockEditorSync.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynthFlashBanks.h"

// Walks a fixed list of stages and stops at the first one that sends something, so a call sends at
// most one message. The stages rest on flags and states that the sending itself or the
// instrument's answer settles, and so repeated calls move down the list. A round opens with the
// unlock message carrying true and closes with the one carrying false once nothing else is left,
// which takes the sync state from kAnnounce over kAnnounced to kInStep.
bool CSynth::CleanDirtyData()
{
    if (fEditorSync == EEditorSync::kAnnounce)
    {
        SendAloneInUserBubble(std::make_unique<CMSynthUnlockEditorSync>(true));
        fEditorSync = EEditorSync::kAnnounced;
        return true;
    }
    if (CleanDirtySynthData())
        return true;
    if (fSynthSlot.fState == CSlotData::EState::kNormal && fSynthSlot.fSessionVoid)
    {
        SendSessionNumberRequest(TSlot(TSlot::kNone));
        return true;
    }
    if (fSynthSlot.fState == CSlotData::EState::kDownload && SendPerformanceDownload())
        return true;
    if (fPerformance != nullptr && fPerformance->CleanDirtyData())
        return true;
    if (CleanDirtySlots())
        return true;
    if (fVoicesNeeded)
    {
        SendVoiceDataRequests();
        return true;
    }
    if (fClockNeeded)
    {
        SendClockInfoRequests();
        return true;
    }
    if (fPerformance != nullptr && fPerformance->GetKnobMap().SendRequestBubble(this))
        return true;
    // Evaluation stops at the first true, so at most one of the three sends in a pass; the bank
    // transfer goes ahead of the directories.
    if (fFlash->GetDumper().CleanDirtyData() ||
        fFlash->GetDirectory(EFlashFileType::kPatch).CleanDirtyData() ||
        fFlash->GetDirectory(EFlashFileType::kPerformance).CleanDirtyData())
        return true;
    if (fIdleBoosted)
        BoostIdle(false);
    if (fEditorSync != EEditorSync::kAnnounced)
        return false;
    SendAloneInUserBubble(std::make_unique<CMSynthUnlockEditorSync>(false));
    fEditorSync = EEditorSync::kInStep;
    return true;
}

bool CSynth::CleanDirtySynthData()
{
    if (fSynthSlot.fSessionVoid)
    {
        SendSessionNumberRequest(TSlot(TSlot::kNone));
        return true;
    }
    if (fSettingsNeeded)
    {
        SendSynthDataRequests();
        return true;
    }
    if (fMidiLearnNeeded)
    {
        SendMidiLearnRequest();
        return true;
    }
    // Release before start: a note played again while its release is pending must first be ended,
    // and the start follows on a later pass.
    if (const auto note = fKeyboard.TakeRelease())
    {
        SendPlayNote(true, *note);
        return true;
    }
    if (const auto note = fKeyboard.TakeStart())
    {
        SendPlayNote(false, *note);
        return true;
    }
    const CPortManager* ports = CPortManager::gManager;
    if (fKeyboard.IsSounding() &&
        (ports == nullptr || !ports->IsPortFocused(CPortManager::TPortNumber(fPortNumber))))
        // The keyboard plays on the focused port only; the release goes out
        // on a later pass.
        VirtualKeyboardStopNote();
    return false;
}

void CSynth::SendPlayNote(bool release, NSVostrane::u8 note)
{
    CBubble bubble;
    bubble.fMolecules.push_back(
        std::make_unique<CMPlayNote>(release ? CMPlayNote::kNoteOff : CMPlayNote::kNoteOn, note));
    SendCleanerBubble(bubble);
    ForceSetup();
}

bool CSynth::SendPerformanceDownload()
{
    if (fPerformance == nullptr)
        return false;
    // A performance flagged void stands for a single patch: the instrument
    // takes it in patch mode.
    const bool performanceMode = !fPerformance->IsVoidPerformance();
    // The mode must match first, and changing it takes a pass of its own. Example: a void
    // performance gives performanceMode false; with the settings at true, changed settings go out
    // and BubbleOutput applies them here too. fState stays kDownload, so a later pass finds the
    // modes equal and sends the performance.
    if (fSettings.IsPerfMode() != performanceMode)
    {
        CSynthMap settings = fSettings;
        settings.SetPerfMode(performanceMode);
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMSynthDataDump>(settings));
        BubbleOutput(bubble);
        return true;
    }
    // Cleared only once the mode has been derived from it; cleared earlier, a single patch would
    // be sent in performance mode.
    fPerformance->FlagVoidPerformance(false);
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMDumpBubbleDestination>(fPerformance->GetName()));
    bubble.fMolecules.push_back(std::make_unique<CMCompletePerformanceDump>(*fPerformance));
    if (CPortManager::gManager != nullptr)
        CPortManager::gManager->FocusedSlotChangedFromSynth(
            CPortManager::TPortNumber(fPortNumber),
            CPortManager::TSlotNumberOrNone(
                fPerformance->GetPerformanceHeader().fFocusedSlot.fValue));
    fVoicesNeeded = true;
    fClockNeeded = true;
    SendUserBubble(bubble);
    // Reached only if the send did not throw; otherwise kDownload stays and the performance is
    // still due. The void sessions make later passes ask for the new numbers, the instrument's
    // first, then slot by slot.
    for (CSlotData& entry : fSlots)
    {
        entry.fState = CSlotData::EState::kNormal;
        entry.fSessionVoid = true;
    }
    fSynthSlot.fState = CSlotData::EState::kNormal;
    fSynthSlot.fSessionVoid = true;
    return true;
}

bool CSynth::CleanDirtySlots()
{
    if (fPerformance == nullptr)
        return false;
    for (unsigned char number = 0; number < fSlots.size(); ++number)
    {
        const TSlot slot(number);
        CSlotData& entry = fSlots[number];
        CPatch* patch = GetPatch(slot);
        // A slot marked kDownload without a patch sends nothing and asks for no session; the loop
        // goes on to the next slot.
        if (entry.fState == CSlotData::EState::kDownload && patch != nullptr)
            return SendPatchDownload(slot, *patch);
        if (entry.fState == CSlotData::EState::kNormal && entry.fSessionVoid)
        {
            SendSessionNumberRequest(slot);
            return true;
        }
        if (patch != nullptr && patch->CleanDirtyData())
            return true;
    }
    return false;
}

bool CSynth::SendPatchDownload(TSlot slot, CPatch& patch)
{
    CBubble bubble;
    bubble.fSlot = slot;
    patch.GetCompletePatchDump(bubble);
    bubble.fMolecules.push_front(std::make_unique<CMDumpBubbleDestination>(patch.GetFlashName()));
    // Sent without a session, since kDownload is set together with a void one; a later pass asks
    // for the number. If the send throws, the state below stays kDownload and the patch is still
    // due.
    SendUserBubble(bubble);
    fSlots[slot.fValue].fState = CSlotData::EState::kNormal;
    return true;
}
