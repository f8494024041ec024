// The synth object's life and its binding to a performance.

#include "portable/Port/CSynth.h"

#include "Vostrane/Core/app/CApplication.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynthFlashBanks.h"

// Makes and ends a synth object, binds it to one performance and marks what must be exchanged with
// the instrument. Binding runs both ways: the performance's ConnectSynth and DisconnectSynth call
// back into ConnectPerformance and DisconnectPerformance here. The download states and void
// sessions set on the way are read later by CleanDirtyData, which turns them into messages one at
// a time. Binding comes last in construction because the callbacks use the slot table and the sync
// state.
CSynth::CSynth(CSynthPort& port, NSVostrane::u8 slots, NSVostrane::u8 patchBanks,
               NSVostrane::u8 performanceBanks)
    : fSlots(slots),
      fFlash(std::make_unique<CSynthFlashBanks>(*this, patchBanks, performanceBanks)),
      fNumberOfSlots(slots), fVoices(slots), fPortNumber(port.GetPortNumber().fValue), fPort(&port),
      fBubblePort(std::make_unique<CBubblePort>(port))
{
    BindAtConstruction();
}

CSynth::~CSynth()
{
    Dispose();
}

void CSynth::BindAtConstruction()
{
    // The destructor does not run for an object whose constructor throws, so the catch has to undo
    // the binding and the idle boost itself.
    try
    {
        CPerformance* top = CPerformanceManager::GetTopPerformance();
        CPatch* topPatch =
            CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
        if (top != nullptr && top->GetSynth() == nullptr)
            top->ConnectSynth(this, true);
        else if (topPatch != nullptr && !topPatch->IsConnected())
            CPerformanceManager::CreateDownloadPerformanceFromPatch(this, *topPatch);
        else
            CPerformanceManager::CreateInitialPerformanceForSynth(*this);
        BoostIdle(true);
    }
    catch (...)
    {
        // The performance must not keep a synth that is never made.
        Dispose();
        throw;
    }
}

void CSynth::Dispose()
{
    if (fPerformance != nullptr)
    {
        // DisconnectSynth comes back through DisconnectPerformance, which clears the member while
        // the call is still running; the local copy stays usable.
        CPerformance* performance = fPerformance;
        if (!IsInPerformanceMode())
            performance->FlagVoidPerformance(true);
        performance->DisconnectSynth(false);
        fPerformance = nullptr;
    }
    // A synth that goes while it brings its instrument in step would leave
    // the application idling without pause for good.
    if (fIdleBoosted)
        BoostIdle(false);
}

void CSynth::BoostIdle(bool on)
{
    if (NSVostrane::CApplication* app = NSVostrane::CApplication::Get())
    {
        if (on)
            app->StartBoostIdle();
        else
            app->StopBoostIdle();
    }
    fIdleBoosted = on;
}

void CSynth::ConnectPerformance(CPerformance* performance, bool download)
{
    if (fPerformance != nullptr && fPerformance != performance)
    {
        for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        {
            CPatch* patch = fPerformance->GetPatch(CPerformance::TSlot(slot));
            if (patch != nullptr && patch->HasPatchView())
                patch->SetStatusWantsToClose();
        }
        fPerformance->DisconnectSynth(false);
    }
    if (!download)
    {
        // Has an effect only when in step. During construction the sync state is still kAnnounce,
        // so the call returns at once, and the sessions are void from their initial values anyway.
        RequestEditorSyncLock(TSlot(TSlot::kNone));
        fPerformance = performance;
        return;
    }
    // With four slots the synth entry carries the download and SendPerformanceDownload sends the
    // slots together; with one slot the work falls to slot A's entry and SendPatchDownload.
    if (fNumberOfSlots > 1)
    {
        fSynthSlot.fState = CSlotData::EState::kDownload;
        fSynthSlot.fSessionVoid = true;
    }
    else if (!fSlots.empty())
    {
        fSlots.front().fState = CSlotData::EState::kDownload;
    }
    for (CSlotData& slot : fSlots)
        slot.fSessionVoid = true;
    fPerformance = performance;
}

void CSynth::DisconnectPerformance(bool makeNew)
{
    fPerformance = nullptr;
    if (makeNew)
        CPerformanceManager::CreateInitialPerformanceForSynth(*this);
}

void CSynth::DownloadPatch(TSlot slot)
{
    CSlotData* entry = FindSlot(slot);
    if (entry == nullptr)
        return;
    // kDownload outranks the void session in CleanDirtySlots: the patch goes out first, the state
    // becomes kNormal, and only then is the new session number asked for.
    entry->fState = CSlotData::EState::kDownload;
    entry->fSessionVoid = true;
    FlushLedBlinkData(slot);
    if (CPortManager::gManager != nullptr)
        CPortManager::gManager->SetFocusedSlot(CPortManager::TPortNumber(fPortNumber),
                                               CPortManager::TSlotNumber(slot.fValue));
    if (fPerformance != nullptr)
        fPerformance->GetPerformanceHeader().EnableSlot(CPerformanceHeader::TSlot(slot.fValue),
                                                        true);
}

void CSynth::RequestEditorSyncLock(TSlot slot)
{
    // In the other two states a synchronisation is already announced or about to be, so the
    // request is dropped, session marks included.
    if (fEditorSync != EEditorSync::kInStep)
        return;
    if (slot.fValue == TSlot::kNone)
    {
        fSynthSlot.fSessionVoid = true;
        for (CSlotData& entry : fSlots)
            entry.fSessionVoid = true;
    }
    else if (CSlotData* entry = FindSlot(slot))
    {
        entry->fSessionVoid = true;
    }
    fEditorSync = EEditorSync::kAnnounce;
}

CSynth::CSlotData* CSynth::FindSlot(TSlot slot)
{
    // The slot none has the value 4 and the table at most four entries, so it fails this test as
    // well; with one slot, B, C and D fail too.
    return slot.fValue < fSlots.size() ? &fSlots[slot.fValue] : nullptr;
}

const CSynth::CSlotData* CSynth::FindSlot(TSlot slot) const
{
    return slot.fValue < fSlots.size() ? &fSlots[slot.fValue] : nullptr;
}

CSynth::CSlotData* CSynth::FindSlotOrSynth(TSlot slot)
{
    return slot.fValue == TSlot::kNone ? &fSynthSlot : FindSlot(slot);
}

const CSynth::CSlotData* CSynth::FindSlotOrSynth(TSlot slot) const
{
    return slot.fValue == TSlot::kNone ? &fSynthSlot : FindSlot(slot);
}

void CSynth::ForceSetup() const
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}
