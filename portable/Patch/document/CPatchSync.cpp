// Keeping a patch in step with its synth slot: the requests for what the
// patch does not know yet, held-back header changes, the LED display, the
// patch's idle work and the questions about its slot.

#include "portable/Patch/document/CPatch.h"

#include "Vostrane/Core/app/CTimer.h"
#include "messages/CBubble.h"
#include "messages/patch/CMCableRequest.h"
#include "messages/patch/CMCompletePatchRequest.h"
#include "messages/patch/CMCurrentNotesRequest.h"
#include "messages/patch/CMFlushBlink.h"
#include "messages/patch/CMModuleCustomDataRequest.h"
#include "messages/patch/CMModuleNameRequest.h"
#include "messages/patch/CMModuleParamRequest.h"
#include "messages/patch/CMModuleRequest.h"
#include "messages/patch/CMParamFocusRequest.h"
#include "messages/patch/CMParameterPageFocusRequest.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchHeaderRequest.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/patch/CMPatchNameRequest.h"
#include "messages/patch/CMSendCtrlSnap.h"
#include "messages/patch/CMTextpadRequest.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

#include <array>
#include <memory>
#include <utility>

using NSFile_V7::EContext;
using NSVostrane::u8;

namespace
{

// A change of the voice count makes the synth rebuild the patch's voices:
// such a header waits this long after the last change, so that a quick
// series of steps reaches the synth once.
constexpr NSVostrane::s32 kRelinkDelayMS = 600;
// No controller.
constexpr u8 kNoMidiController = 120;

// The order in which the areas are asked.
constexpr std::array<EContext, 2> kAreas{NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};
// For parameters and custom data, which are asked for the patch settings too; modules, cables and
// names go by kAreas.
constexpr std::array<EContext, 3> kSettingsAndAreas{NSFile_V7::kPatchSettings,
                                                    NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};

// Puts one molecule into a bubble of its own and sends it by the cleaner output; header changes,
// names and commands take the user output instead.
template <class TMolecule, class... TArgs> void SendRequest(CPatch const& patch, TArgs&&... args)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<TMolecule>(std::forward<TArgs>(args)...));
    patch.CleanerBubbleOutput(bubble);
}

// Stops at the first context whose sender reports a send, so one call leads to one request at
// most. The FX area is therefore asked only when the contexts before it have nothing to request.
template <std::size_t N, class TSender>
bool FirstThatSends(std::array<EContext, N> const& contexts, TSender send)
{
    for (EContext context : contexts)
        if (send(context))
            return true;
    return false;
}

} // namespace

// ---- Requests

bool CPatch::CleanDirtyData()
{
    // The first step that has something to send ends the call with true, so the order of the steps
    // is their priority. The || chain stops at the first success: modules are asked before cables,
    // and both before parameters. Nothing here clears a dirty mark, so a record stays first in
    // line until it is marked clean elsewhere.
    if (SendPatchHeaderRequestBubble() || SendParameterPageFocusRequestBubble() ||
        SendModuleRequestBubble() || SendCableRequestBubble() || SendModuleParamRequestBubble() ||
        fMorphMap->SendRequestBubble(*this) || fKnobMap->SendRequestBubble(*this) ||
        fCtrlMap->SendRequestBubble(*this) || SendModuleNameRequestBubble() ||
        SendModuleCustomDataRequestBubble())
        return true;
    if (fSync.IsDirty(ERecord::kCurrentNotes))
    {
        SendRequest<CMCurrentNotesRequest>(*this);
        return true;
    }
    if (fSync.IsDirty(ERecord::kTextpad))
    {
        SendRequest<CMTextpadRequest>(*this);
        return true;
    }
    // Reached only when none of the requests above had anything to send, so a held-back change may
    // go out later than its time but not earlier.
    if (fSync.IsHeaderChangeDue(static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS())))
    {
        // A copy: applying the dump compares the requested header with it.
        const CPatchHeader requested = fSync.GetRequestedHeader();
        // Sending does not itself end the held-back state; TakeReceivedHeader does, once a
        // received header equals the requested one.
        SendPatchHeaderBubble(requested);
        return true;
    }
    if (fPatchLoad->SendLoadRequest(*this))
    {
        // The LEDs follow the loaded patch: flushed again once it is known.
        fSync.RequireLedFlush();
        return true;
    }
    // Taking the flush also counts it as sent, so later calls pass this step until RequireLedFlush
    // arms it again.
    if (fSync.TakeLedFlush())
    {
        SendRequest<CMFlushBlink>(*this);
        return true;
    }
    if (fSync.TakeFocusRequest())
    {
        SendRequest<CMParamFocusRequest>(*this);
        return true;
    }
    // False tells the caller that this round had nothing to send.
    return false;
}

bool CPatch::SendPatchHeaderRequestBubble() const
{
    // With both records dirty, one request for the complete patch covers them. This test has to
    // come first, as the header test below would also match and leave the name for another round.
    if (fSync.IsDirty(ERecord::kHeader) && fSync.IsDirty(ERecord::kFlashName))
        SendRequest<CMCompletePatchRequest>(*this);
    else if (fSync.IsDirty(ERecord::kHeader))
        SendRequest<CMPatchHeaderRequest>(*this);
    else if (fSync.IsDirty(ERecord::kFlashName))
        SendRequest<CMPatchNameRequest>(*this);
    else
        return false;
    return true;
}

bool CPatch::SendParameterPageFocusRequestBubble() const
{
    if (!fSync.IsDirty(ERecord::kPageFocus))
        return false;
    SendRequest<CMParameterPageFocusRequest>(*this);
    return true;
}

bool CPatch::SendModuleRequestBubble() const
{
    // The overload without an argument picks the area; the one with a context does the test and
    // the send.
    return FirstThatSends(kAreas, [this](EContext c) { return SendModuleRequestBubble(c); });
}

bool CPatch::SendModuleRequestBubble(EContext context) const
{
    if (!GetPatchData(context).IsModuleListDirty())
        return false;
    SendRequest<CMModuleRequest>(*this, context);
    return true;
}

bool CPatch::SendCableRequestBubble() const
{
    return FirstThatSends(kAreas, [this](EContext c) { return SendCableRequestBubble(c); });
}

bool CPatch::SendCableRequestBubble(EContext context) const
{
    // IsCablesDirty fills this in, and the request carries the value on to the synth.
    NSVostrane::u16 segments = 0;
    if (!GetPatchData(context).IsCablesDirty(segments))
        return false;
    SendRequest<CMCableRequest>(*this, context, segments);
    return true;
}

bool CPatch::SendModuleParamRequestBubble() const
{
    return FirstThatSends(kSettingsAndAreas,
                          [this](EContext c) { return SendModuleParamRequestBubble(c); });
}

bool CPatch::SendModuleParamRequestBubble(EContext context) const
{
    // Names the module to ask for, set by IsModuleParamsDirty. One request covers one module, so
    // an area with several dirty modules takes several rounds of CleanDirtyData.
    u8 module = 0;
    if (!GetPatchData(context).IsModuleParamsDirty(module))
        return false;
    SendRequest<CMModuleParamRequest>(*this, context, module);
    return true;
}

bool CPatch::SendModuleNameRequestBubble() const
{
    return FirstThatSends(kAreas, [this](EContext c) { return SendModuleNameRequestBubble(c); });
}

bool CPatch::SendModuleNameRequestBubble(EContext context) const
{
    u8 module = 0;
    if (!GetPatchData(context).IsModuleNameDirty(module))
        return false;
    SendRequest<CMModuleNameRequest>(*this, context, module);
    return true;
}

bool CPatch::SendModuleCustomDataRequestBubble() const
{
    return FirstThatSends(kSettingsAndAreas,
                          [this](EContext c) { return SendModuleCustomDataRequestBubble(c); });
}

bool CPatch::SendModuleCustomDataRequestBubble(EContext context) const
{
    // Custom data is asked for the whole context at once, so no module number is needed, unlike
    // for parameters and names.
    if (!GetPatchData(context).IsCustomDataDirty())
        return false;
    SendRequest<CMModuleCustomDataRequest>(*this, context);
    return true;
}

// ---- Header, name and commands through the user output

void CPatch::SendPatchHeaderBubble(CPatchHeader const& header)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPatchHeaderDump>(header));
    UserBubbleOutput(bubble);
}

// Records the wanted header, then takes one of three ways: sent at once without a synth, sent at
// once when no relink is needed and nothing stands in the way, or held back for CleanDirtyData to
// send.
void CPatch::RequestPatchHeaderChange(CPatchHeader const& header)
{
    // A change made on a header the synth has not told yet would be lost to
    // its dump.
    if (fSync.IsDirty(ERecord::kHeader) || *fPatchHeader == header)
        return;
    // Replaces the whole requested header, including a change still held back. Callers should
    // therefore build their header on GetRequestedHeader, or the earlier change is dropped.
    fSync.GetRequestedHeader() = header;
    // Without a synth there are no voices to rebuild and no dump to wait for, so the change skips
    // the delay.
    if (!IsConnected())
    {
        const CPatchHeader requested = fSync.GetRequestedHeader();
        SendPatchHeaderBubble(requested);
        return;
    }
    const bool sameRelink = fSync.GetRequestedHeader().IsRelinkParamsSame(*fPatchHeader);
    // While a change is pending or the patch is locked, even a change without a relink is held, so
    // that it goes out in turn.
    if (sameRelink && !fSync.IsHeaderChangePending() && !IsLocked())
    {
        const CPatchHeader requested = fSync.GetRequestedHeader();
        SendPatchHeaderBubble(requested);
        return;
    }
    // Unsigned, so that the clock's wrap is no overflow; CleanDirtyData
    // compares the difference.
    const auto now = static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS());
    // A change without a relink is due at once, the others after the delay. A voice step at 1000
    // ms is due at 1600; another at 1200 moves that to 1800, and both go out as one header. Near
    // the wrap, 4294967000 + 600 gives 304.
    fSync.HoldHeaderChange(sameRelink ? now : now + static_cast<NSVostrane::u32>(kRelinkDelayMS));
}

void CPatch::ToggleShowCables()
{
    // The cables are the window's to show.
    if (fPatchView == nullptr)
        return;
    // Starts from the requested header, not from the patch's current one, so that a change still
    // held back survives the toggle.
    CPatchHeader header = fSync.GetRequestedHeader();
    header.SetVisibleCables(!header.AreCablesVisible());
    RequestPatchHeaderChange(header);
}

void CPatch::SendControllerSnapCommandBubble()
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMSendCtrlSnap>());
    UserBubbleOutput(bubble);
}

void CPatch::SendFlashNameDump(std::string const& name)
{
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPatchNameDump>(name));
    UserBubbleOutput(bubble);
}

// ---- LEDs

bool CPatch::IsAcceptingLEDBlink() const
{
    // The slot is not compared: every patch with a window on the focused port may blink, not just
    // the one in the focused slot. IsTrulyFocused is the stricter test.
    if (!IsConnected() || fPatchView == nullptr)
        return false;
    CPortManager const* manager = CPortManager::gManager;
    return manager != nullptr && manager->DoesSlotFocusExist() &&
           manager->GetFocusedPort().fValue == GetPortNumber();
}

void CPatch::UpdatePortBlinkAccepted()
{
    // Both areas must have reported their loads, as UpdateBlink also demands. Until then this call
    // tells the synth that the slot does not accept LED data.
    if (!IsConnected())
        return;
    GetSynth()->SetBlinkAccepted(fSlot, fPatchLoad->IsLoadReported(NSFile_V7::kVoiceArea) &&
                                            fPatchLoad->IsLoadReported(NSFile_V7::kFXArea));
}

void CPatch::WithdrawPortBlinkAccepted()
{
    if (IsConnected())
        GetSynth()->SetBlinkAccepted(fSlot, false);
}

// ---- Idle and the slot

void CPatch::Idle()
{
    // A held-back focus change is applied before the LEDs are updated.
    if (const auto pending = fFocus.GetHeldBackChange())
        InternalSetFocus(*pending);
    UpdateBlink();
}

bool CPatch::IsSelected() const
{
    // Goes by the performance's header, while IsSlotEnabled asks the synth; the two are separate
    // questions.
    return IsConnected() && fPerformance->GetPerformanceHeader().IsSlotEnabled(
                                CPerformanceHeader::TSlot(fSlot.fValue));
}

bool CPatch::IsTrulyFocused() const
{
    if (!IsConnected())
        return false;
    // Whether a slot focus exists is tested before the focused port and slot are read, and the &&
    // order keeps it so.
    CPortManager const* manager = CPortManager::gManager;
    return manager != nullptr && manager->DoesSlotFocusExist() &&
           manager->GetFocusedPort().fValue == GetPortNumber() &&
           manager->GetFocusedSlot().fValue == fSlot.fValue;
}

void CPatch::SetTrulyFocused()
{
    CPortManager* manager = CPortManager::gManager;
    // Only a slot enabled in the performance can take the focus. IsSelected also ensures that the
    // patch is connected, so its port number and slot can be used below.
    if (manager == nullptr || !IsSelected())
        return;
    manager->SetFocusedSlot(CPortManager::TPortNumber(GetPortNumber()),
                            CPortManager::TSlotNumber(fSlot.fValue));
}

u8 CPatch::GetCurrentNumberOfVoices(bool& known) const
{
    if (!IsConnected())
    {
        // The 0 returned here is no voice count: callers must look at known first. With a synth,
        // the synth sets known.
        known = false;
        return 0;
    }
    return GetSynth()->GetCurrentNumberOfVoices(known, fSlot);
}

bool CPatch::IsSlotEnabled() const
{
    return IsConnected() && GetSynth()->IsSlotEnabled(CSynthPort::TSlot(fSlot.fValue));
}

u8 CPatch::GetLastUsedMidiController() const
{
    // Without a synth the answer is the "no controller" value, which callers have to tell apart
    // from a real controller number.
    if (!IsConnected())
        return kNoMidiController;
    return GetSynth()->GetLastUsedMidiController(fSlot);
}
