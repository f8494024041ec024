/*
 * Runs the connection to one instrument, from the version request to an error status. Idle drives
 * it: it handles received messages, then acts on a time-out or a quiet line, then runs a set-up
 * pass that is owed. A version answer decides whether a synth object is made, and while one exists
 * the other messages go to it. fStatus, fWaiting and fSynthInfo.fRequestNeeded hold the state, and
 * errors go through MajorError or StopUsingPort, which drop the synth object before the new status
 * is shown. The blink stores and their atomic gates are kept apart from this path.
 */
#include "portable/Port/CSynthPort.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/File/ResourceText.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/SVersionMessage.h"
#include "portable/Port/TOutputMessageHeader.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMHostMidi.h"
#include "usb/XUSBError.h"

#include <algorithm>

using NSVostrane::CTimer;
using NSVostrane::s32;
using NSVostrane::TMilliSecond;

namespace
{
TMilliSecond Now()
{
    return CTimer::GetSystemMS();
}

void ForceSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}

// The text id of a status shown as a string-list entry; 0 for the two whose
// text is composed from the model and version.
long StatusTextId(CSynthPort::EStatus status)
{
    using S = CSynthPort::EStatus;
    switch (status)
    {
    case S::kUnidentified:
        return 400128020;
    case S::kAskingAgain:
        return 400128021;
    case S::kUnknownInstrument:
        return 400128022;
    case S::kVersionMismatch:
        return 0;
    case S::kOtherInstrument:
        return 400128024;
    case S::kEditorError:
        return 400128023;
    case S::kNoAnswer:
        return 400128025;
    case S::kNotNormalMode:
        return 400128026;
    case S::kMidiFatal:
        return 400128027;
    case S::kUnused:
        return 400128028;
    case S::kSynthError:
        return 400128029;
    case S::kFatal:
        return 400128019;
    case S::kInUse:
        return 0;
    }
    // Reached only by a value outside the cases above, each of which returns.
    return 400128030;
}

long ModelTextId(CSynthPort::ESynthModel model)
{
    using M = CSynthPort::ESynthModel;
    switch (model)
    {
    case M::kUnknown:
        return 400128035;
    case M::kVelorix:
        return 400128031;
    case M::kVelorixStallo:
        return 400128032;
    case M::kMinnel:
        return 400128033;
    case M::kTurvik:
        return 400128034;
    case M::kVelorixQ5:
        return 400128036;
    case M::kVelorixQ5V:
        return 400128037;
    case M::kVelorixQ5Stallo:
        return 400128038;
    case M::kKorvet:
        return 400128039;
    }
    // A value outside the enumeration gets the same text as kUnknown.
    return 400128035;
}

// " V" major "." minor, the minor with two digits: 105 gives " V1.05".
std::string VersionText(std::uint16_t version)
{
    const unsigned minor = version % 100u;
    return " V" + std::to_string(version / 100u) + (minor < 10 ? ".0" : ".") +
           std::to_string(minor);
}

// Variants 2 and 4 are named as models although IsSynthAccepted refuses them. That way the port
// reports a version mismatch with the model's name, not an unknown instrument.
CSynthPort::ESynthModel ModelOfVariant(std::uint8_t variant)
{
    using M = CSynthPort::ESynthModel;
    switch (variant)
    {
    case 0:
        return M::kVelorixQ5;
    case 1:
        return M::kVelorixQ5V;
    case 2:
        return M::kVelorixQ5Stallo;
    case 3:
        return M::kKorvet;
    case 4:
        return M::kTurvik;
    default:
        return M::kUnknown;
    }
}
} // namespace

// ---- CTimeoutManager

CSynthPort::CTimeoutManager::EAction
CSynthPort::CTimeoutManager::SuggestAction(bool waiting, TMilliSecond now) const
{
    if (waiting)
    {
        // The wait counts from the later of the two times, so traffic after the request puts off
        // the time-out. With a request at 1000 and a receipt at 1400 it counts from 1400.
        const TMilliSecond later =
            CTimer::MSBetween(fRequestTime, fLastReceiveTime) > 0 ? fLastReceiveTime : fRequestTime;
        return CTimer::MSBetween(later, now) > kRequestResponseTimeout ? EAction::kTimeOut
                                                                       : EAction::kNothing;
    }
    // With no request open, only the time since the last receipt counts: clean-up waits until the
    // line has been quiet long enough.
    return CTimer::MSBetween(fLastReceiveTime, now) >= kCleanUpTimeout ? EAction::kCleanUp
                                                                       : EAction::kNothing;
}

// ---- CSynthInfo

CSynthPort::CSynthInfo::CSynthInfo(const SVersionMessage& record)
{
    // Nothing is taken from a record of another family; the fields keep their initial values.
    if (record.fFamily != SVersionMessage::kServedFamily)
        return;
    fModel = ModelOfVariant(record.fVariant);
    // Modes above kModeUpdate are folded into kModeOther, so later code has a closed set to test.
    fMode = record.fMode <= kModeUpdate ? record.fMode : kModeOther;
    fOsVersion = record.fOsVersion;
    fBuild = record.fBuild;
    fProtocol = record.fProtocol;
    fWord4 = record.fWord4;
    fDword26 = record.fDword26;
}

bool CSynthPort::CSynthInfo::Same(const CSynthInfo& other) const
{
    return fOsVersion == other.fOsVersion && fBuild == other.fBuild &&
           fProtocol == other.fProtocol && fWord4 == other.fWord4 && fDword26 == other.fDword26;
}

bool CSynthPort::IsSynthAccepted(const CSynthInfo& info)
{
    // Narrower than CSynth::CreateForModel: kTurvik, for example, has a synth class but is refused
    // here. A model to be served must be in both places.
    const bool acceptedModel = info.fModel == ESynthModel::kVelorixQ5 ||
                               info.fModel == ESynthModel::kVelorixQ5V ||
                               info.fModel == ESynthModel::kKorvet;
    return acceptedModel && info.fProtocol == kAcceptedProtocol && info.IsNormalMode();
}

// ---- CSynthPort

std::uint8_t CSynthPort::gResVersionRequestMajor = 0;
std::uint8_t CSynthPort::gResVersionRequestMinor = 0;
bool CSynthPort::gStaticDataReady = false;

void CSynthPort::InitializeStaticData()
{
    if (gStaticDataReady)
        return;
    // The numbers are read once and shared by all ports. The ready flag goes up last, so a return
    // before that leaves the work to a later port.
    const NSVostrane::CLowLevelApplication* application = NSVostrane::CLowLevelApplication::Get();
    if (application == nullptr)
        return; // a port made before the application: the next port asks again
    const NSVostrane::CVostraneFileVersion version = application->GetVersion();
    gResVersionRequestMajor = static_cast<std::uint8_t>(version.GetMajor() & 0xFF);
    // Minor and revision share one byte as decimal digits: minor 3 with revision 2 gives 32.
    gResVersionRequestMinor =
        static_cast<std::uint8_t>((version.GetMinor() * 10 + version.GetRevision()) & 0xFF);
    gStaticDataReady = true;
}

CSynthPort::CSynthPort(TPortNumber port, TPortType type) : fPortNumber(port), fPortType(type)
{
    InitializeStaticData();
    // SetStatus writes the text only when the status changes, so the text of the first status has
    // to be set here.
    SetInfoString();
}

CSynthPort::~CSynthPort()
{
    // Done by hand and not left to the member's destructor, so that the blink gates close first
    // and the port manager drops its focus on this port.
    DisposeSynth();
}

bool CSynthPort::IsInErrorMode() const
{
    switch (fStatus)
    {
    case EStatus::kUnidentified:
    case EStatus::kAskingAgain:
    case EStatus::kInUse:
        return false;
    case EStatus::kUnknownInstrument:
    case EStatus::kVersionMismatch:
    case EStatus::kOtherInstrument:
    case EStatus::kEditorError:
    case EStatus::kNoAnswer:
    case EStatus::kNotNormalMode:
    case EStatus::kMidiFatal:
    case EStatus::kUnused:
    case EStatus::kSynthError:
    case EStatus::kFatal:
        return true;
    }
    // A value outside the enumeration counts as an error.
    return true;
}

void CSynthPort::Idle()
{
    // A set-up pass or handler run from here may lead back to Idle. The inner call returns at
    // once, so messages are not handled inside one another.
    if (fInIdle)
        return;
    fInIdle = true;
    // Lowers the flag on every way out, exceptions included; left up, it would stop the port for
    // good.
    const NSVostrane::CScopeExit leave([this] { fInIdle = false; });
    try
    {
        // Reads and lowers the flag in one step, so a failure raised in between is kept for the
        // next turn.
        if (fFatal.exchange(false))
            MajorError(GetFatalStatus());
        // Comes before the time-out check, so an answer already waiting in the queue is not judged
        // missing.
        HandleReceivedData();
        switch (fTimeoutManager.SuggestAction(fWaiting, Now()))
        {
        case CTimeoutManager::EAction::kTimeOut:
            OnTimeOut();
            break;
        case CTimeoutManager::EAction::kCleanUp:
            CleanDirtyData();
            break;
        case CTimeoutManager::EAction::kNothing:
            break;
        }
        // Passing the present slots as the earlier ones means that none can count as finished
        // here. The pass then runs once nothing is being fetched or the interval is over.
        if (fTrackedSetupOwed)
            RunOwedSetup(FetchingSlots());
    }
    catch (...)
    {
        // Each step turns its own failures into a status; what is left (a
        // redraw that failed) ends the port at the next turn.
        FatalExceptionHandler();
    }
}

void CSynthPort::OnTimeOut()
{
    switch (fStatus)
    {
    case EStatus::kUnidentified:
    case EStatus::kAskingAgain:
        // An instrument that never answers its version request (a stalled
        // interrupt pipe) ends the port as one in use does; replugging it
        // starts over with a new port.
        MajorError(EStatus::kNoAnswer);
        return;
    case EStatus::kInUse:
        // Counted before the test, so up to kErrorRetry time-outs lead to a resend and the next
        // one ends the port. A resend that cannot be made ends it at once.
        ++fRetryCount;
        if (fRetryCount > kErrorRetry || !ReSendBubble())
            MajorError(EStatus::kNoAnswer);
        return;
    case EStatus::kUnknownInstrument:
    case EStatus::kVersionMismatch:
    case EStatus::kOtherInstrument:
    case EStatus::kEditorError:
    case EStatus::kNoAnswer:
    case EStatus::kNotNormalMode:
    case EStatus::kMidiFatal:
    case EStatus::kUnused:
    case EStatus::kSynthError:
    case EStatus::kFatal:
        // Unlike MajorError, this leaves the request flag, the error detail and the retry count of
        // the earlier error as they are.
        StopUsingPort(EStatus::kNoAnswer);
        return;
    }
}

void CSynthPort::SendMessage(const COutputMessage& message)
{
    // Sent first: if this throws, the port is not left waiting for an answer to a message that
    // never went out.
    SendData(message);
    fTimeoutManager.SendingRequestMessage(Now());
    fWaiting = true;
}

void CSynthPort::SendRealTimeMessage(const COutputMessage& message)
{
    // No answer is expected, so neither the request time nor fWaiting is touched and an open
    // request keeps its own time-out.
    SendData(message);
}

void CSynthPort::HandleReceivedData()
{
    if (!IsMessageAvailable())
        return;
    // The sum is made in unsigned arithmetic, which may wrap when the clock nears its limit. The
    // loop then compares by difference and not by size.
    const auto deadline = static_cast<TMilliSecond>(static_cast<NSVostrane::u32>(Now()) +
                                                    static_cast<NSVostrane::u32>(kReceiveBudgetMS));
    // Taken before any message is handled, so RunOwedSetup can tell which slots finished during
    // this loop.
    const unsigned fetchingBefore = FetchingSlots();
    ESetupOwed owed = ESetupOwed::kNone;
    // The time is checked between messages, so a slow one can overrun the budget. What remains
    // waits for the next turn.
    while (IsMessageAvailable() && CTimer::MSBetween(Now(), deadline) > 0)
    {
        try
        {
            const std::unique_ptr<CInputMessage> message = PopNextCompleteMessage();
            if (!message)
                break;
            HandleMessage(*message, owed);
        }
        catch (const XMHostMidi& error)
        {
            // An error does not leave the loop. Messages still available meet a port without a
            // synth object, where HandleMessage ignores all but version answers.
            MajorError(EStatus::kSynthError, error.GetErrorDescription());
        }
        catch (const XUSBError&)
        {
            MajorError(EStatus::kNoAnswer);
        }
        catch (const XDrovakBase& error)
        {
            MajorError(EStatus::kEditorError, error.fMessage);
        }
        catch (...)
        {
            // Not the editor's own failure (memory, a library): the port
            // cannot go on in step with its instrument.
            MajorError(EStatus::kFatal);
        }
    }
    switch (owed)
    {
    case ESetupOwed::kNone:
        break;
    case ESetupOwed::kTracked:
        // The flag outlives this call: if RunOwedSetup puts the pass off, Idle tries again on
        // later turns.
        fTrackedSetupOwed = true;
        RunOwedSetup(fetchingBefore);
        break;
    case ESetupOwed::kFull:
        // A full set-up also covers a tracked one still owed from earlier, so that one is
        // cancelled.
        fTrackedSetupOwed = false;
        fLastSetupMS = Now();
        ForceSetup();
        break;
    }
}

unsigned CSynthPort::FetchingSlots() const
{
    return fSynth ? fSynth->GetFetchingSlots() : 0;
}

void CSynthPort::RunOwedSetup(unsigned fetchingBefore)
{
    if (!fTrackedSetupOwed)
        return;
    const unsigned fetching = FetchingSlots();
    // The pass is put off only while slots are being fetched, none has finished and the last pass
    // is recent. With slots 0110 before and 0100 now, the mask leaves 0010: a slot finished, so
    // the pass runs at once. With 0100 before and 0110 now it leaves 0, and the interval decides.
    if (fetching != 0 && (fetchingBefore & ~fetching) == 0 &&
        CTimer::MSBetween(fLastSetupMS, Now()) < kFetchSetupMS)
        return;
    fTrackedSetupOwed = false;
    fLastSetupMS = Now();
    NSVostrane::CApplication::TrackedSetupIfRunning();
}

void CSynthPort::HandleMessage(const CInputMessage& message, ESetupOwed& owed)
{
    // Tested before the synth object is required, since this is the message that leads to one
    // being made.
    if (message.IsVersion())
    {
        fWaiting = false;
        fTimeoutManager.ReceivedResponse(Now());
        CheckVersionMessage(message);
        // Looked at after the check, which may have made the synth object or disposed of it.
        if (fSynth)
            fSynth->SendPendingMessages();
        return;
    }
    if (!fSynth)
        return;
    if (message.IsResponse())
    {
        // Lowered before the synth object sees the answer, because its handler may send the next
        // request, which raises the flag again. Lowering it afterwards would lose that wait.
        fWaiting = false;
        fTimeoutManager.ReceivedResponse(Now());
        // Nothing draws before the loop ends: the answers read in one go
        // share its one set-up pass.
        if (owed == ESetupOwed::kNone)
            owed = ESetupOwed::kTracked;
        fSynth->HandleRequestedData(message, kNoForceSetup);
        return;
    }
    if (message.IsBlink())
    {
        const unsigned char slot = message.GetSlot().fValue;
        // The range is tested on the raw byte before a TSlot is made from it.
        if (slot < kSlotCount && IsBlinkAccepted(TSlot(slot)))
            InterruptHandleBlinkData(message);
        // A blink message answers nothing, so fWaiting stays, but it shows that the instrument is
        // alive and puts off the time-out.
        fTimeoutManager.ReceivedResponse(Now());
        return;
    }
    fSynth->HandleSynthInitiatedData(message);
    // Outranks kTracked, and an answer later in the same loop cannot lower it, since answers
    // replace only kNone.
    owed = ESetupOwed::kFull;
    fTimeoutManager.ReceivedResponse(Now());
}

void CSynthPort::CheckVersionMessage(const CInputMessage& message)
{
    // A message without data becomes an empty span, so Decode is given no null pointer with a
    // size.
    const std::span<const unsigned char> bytes =
        message.GetData() != nullptr
            ? std::span<const unsigned char>(message.GetData(),
                                             static_cast<std::size_t>(message.GetSize()))
            : std::span<const unsigned char>();
    CSynthInfo info(SVersionMessage::Decode(bytes));
    // This record answers the request, so clean-up stops asking until MajorError raises the flag
    // again.
    info.fRequestNeeded = false;
    if (!fSynthInfo.fRequestNeeded && fStatus == EStatus::kInUse)
    {
        // A record that came unasked while in use: the same instrument
        // restated, or another one behind the same port.
        if (info.Same(fSynthInfo))
            return;
        fSynthInfo = info;
        StopUsingPort(EStatus::kOtherInstrument);
        return;
    }
    // Stored before any status is set, because SetInfoString builds the mismatch and in-use texts
    // from it.
    fSynthInfo = info;
    if (info.fModel == ESynthModel::kUnknown)
    {
        StopUsingPort(EStatus::kUnknownInstrument);
        return;
    }
    // Must come before IsSynthAccepted, which also refuses other modes and would report them as a
    // version mismatch.
    if (!info.IsNormalMode())
    {
        StopUsingPort(EStatus::kNotNormalMode);
        return;
    }
    if (!IsSynthAccepted(info))
    {
        StopUsingPort(EStatus::kVersionMismatch);
        return;
    }
    try
    {
        StartUsingPort();
    }
    catch (...)
    {
        // Whatever making the synth object throws ends the port.
        MajorError(EStatus::kFatal);
    }
}

void CSynthPort::SendVersionRequest()
{
    try
    {
        TOutputMessageHeader header;
        header.fKind = TOutputMessageHeader::kKindVersionRequest;
        // The request is a bare header with no body. It goes through SendData and not SendMessage,
        // so the wait is marked below only once sending has succeeded.
        SendData(COutputMessage(header, nullptr));
    }
    catch (...)
    {
        // No instrument can be identified without the request.
        MajorError(EStatus::kFatal);
        // Returns before the wait is marked: MajorError has just lowered fWaiting, and no request
        // is under way to time out.
        return;
    }
    fTimeoutManager.SendingRequestMessage(Now());
    fWaiting = true;
}

void CSynthPort::CleanDirtyData()
{
    // An instrument not yet identified has nothing else to clean up. Idle comes here only when no
    // answer is awaited, so requests do not pile up.
    if (fSynthInfo.fRequestNeeded)
    {
        SendVersionRequest();
        return;
    }
    if (!fSynth)
        return;
    try
    {
        fSynth->CleanDirtyData();
    }
    catch (const XUSBError&)
    {
        // A dead device: the request time-out ends the port.
    }
    catch (...)
    {
        // Anything else leaves the synth object out of step for good.
        MajorError(EStatus::kFatal);
    }
}

bool CSynthPort::ReSendBubble()
{
    if (!fSynth)
        return false;
    try
    {
        const bool waiting = fWaiting;
        // Lowered so that the synth object does not see its own lost request as still open and
        // hold the resend back.
        fWaiting = false;
        // Inside the try block, so on a failure the old value is restored first and MajorError
        // then lowers the flag for good. The other way round, the port would go on waiting.
        const NSVostrane::CScopeExit restore([this, waiting] { fWaiting = waiting; });
        return fSynth->ReSendBubble();
    }
    catch (...)
    {
        // The resend failed: the port cannot recover its request.
        MajorError(EStatus::kFatal);
        return false;
    }
}

void CSynthPort::StartUsingPort()
{
    if (fSynth)
        return;
    // Done while fBlinkSlotCount is still 0, so no blink data can arrive in a store that is being
    // cleared.
    for (CLedBlinkData& store : fLedData)
        store.Clear();
    // Held in a local until it is complete, so a constructor that throws leaves the port without a
    // synth object.
    std::unique_ptr<CSynth> synth = CreateSynth(fSynthInfo.fModel);
    if (!synth)
    {
        StopUsingPort(EStatus::kVersionMismatch);
        return;
    }
    fSynth = std::move(synth);
    // Covers the steps up to Dismiss: if one of them throws, the synth object is taken down again
    // and the port is not left half started.
    NSVostrane::CScopeExit dispose([this] { DisposeSynth(); });
    // Opens the blink gate, so it comes after fSynth is set. The count is capped at kSlotCount,
    // the number of slots the port keeps stores for.
    fBlinkSlotCount.store(
        static_cast<std::uint8_t>(std::min<std::size_t>(fSynth->GetNumberOfSlots(), kSlotCount)));
    SetStatus(EStatus::kInUse);
    dispose.Dismiss();
}

std::unique_ptr<CSynth> CSynthPort::CreateSynth(ESynthModel model)
{
    return CSynth::CreateForModel(*this, model);
}

void CSynthPort::StopUsingPort(EStatus status)
{
    // Goes first because SetStatus may redraw the editor, which must not find the synth object of
    // a port that has stopped.
    DisposeSynth();
    SetStatus(status);
    Flush();
    fWaiting = false;
}

void CSynthPort::MajorError(EStatus status, const std::string& detail)
{
    fSynthInfo.fRequestNeeded = true;
    // Set before the status changes, so the redraw that the change sets off already finds the new
    // detail.
    fErrorDetail = detail;
    StopUsingPort(status);
    fRetryCount = 0;
    fWaiting = false;
}

void CSynthPort::DisposeSynth()
{
    if (!fSynth)
        return;
    // The gates close before the object is destroyed: a count of 0 makes GetBlinkRoute drop and
    // ApplyBlinkData ignore every slot.
    fBlinkSlotCount.store(0);
    for (std::atomic<bool>& accepted : fBlinkAccepted)
        accepted.store(false);
    fSynth.reset();
    // The manager makes its first ports before it is published and destroys
    // its last ones while it still is.
    if (CPortManager::gManager != nullptr)
        CPortManager::gManager->DefocusPort(CPortManager::TPortNumber(fPortNumber.fValue));
}

void CSynthPort::SetStatus(EStatus status)
{
    // A repeated status causes no new text and no set-up pass.
    if (status == fStatus)
        return;
    fStatus = status;
    SetInfoString();
    ForceSetup();
}

void CSynthPort::SetInfoString()
{
    try
    {
        switch (fStatus)
        {
        case EStatus::kVersionMismatch:
            fInfoString =
                "Version mismatch (" + GetModelString() + VersionText(fSynthInfo.fOsVersion) + ")";
            return;
        case EStatus::kInUse:
            fInfoString = GetModelString() + VersionText(fSynthInfo.fOsVersion);
            return;
        case EStatus::kUnidentified:
        case EStatus::kAskingAgain:
        case EStatus::kUnknownInstrument:
        case EStatus::kOtherInstrument:
        case EStatus::kEditorError:
        case EStatus::kNoAnswer:
        case EStatus::kNotNormalMode:
        case EStatus::kMidiFatal:
        case EStatus::kUnused:
        case EStatus::kSynthError:
        case EStatus::kFatal:
            fInfoString = Utils::GetResourceString(StatusTextId(fStatus));
            return;
        }
    }
    catch (...)
    {
        // The text is only shown: without it the previous one stays, and
        // the status stands.
    }
}

std::string CSynthPort::GetInfoString() const
{
    // The instrument's own name is preferred once it is known; until then, and without a synth
    // object, the status text is shown.
    if (fSynth && fSynth->IsSynthNameAvailable())
        return fSynth->GetSynthName();
    return fInfoString;
}

std::string CSynthPort::GetModelString() const
{
    return GetModelString(fSynthInfo.fModel);
}

std::string CSynthPort::GetModelString(ESynthModel model)
{
    return Utils::GetResourceString(ModelTextId(model));
}

// ---- LED stores

const CLedBlinkData& CSynthPort::GetLedBlinkData(TSlot slot) const
{
    return fLedData[slot.fValue];
}

void CSynthPort::ZeroLedData(TSlot slot)
{
    fLedData[slot.fValue].ZeroData();
}

void CSynthPort::FlushLedData(TSlot slot)
{
    fLedData[slot.fValue].Clear();
}

void CSynthPort::InterruptHandleBlinkData(const CInputMessage& message)
{
    if (!fSynth || message.GetData() == nullptr)
        return;
    ApplyBlinkData(message.GetSlot().fValue,
                   std::span<const unsigned char>(message.GetData(),
                                                  static_cast<std::size_t>(message.GetSize())));
}

void CSynthPort::SetBlinkAccepted(TSlot slot, bool accepted)
{
    // Without a synth object a request to accept is stored as false, so the gate cannot be open on
    // an unused port.
    fBlinkAccepted[slot.fValue].store(accepted && fSynth != nullptr);
}

bool CSynthPort::IsBlinkAccepted(TSlot slot) const
{
    return fBlinkAccepted[slot.fValue].load();
}

CSynthPort::EBlinkRoute CSynthPort::GetBlinkRoute(std::uint8_t slot) const
{
    // Slots the instrument does not have are dropped, and so is every slot while no synth object
    // is in use. With a count of 4, slot 4 is dropped, while slot 2 is applied or queued depending
    // on whether it is accepted.
    if (slot >= fBlinkSlotCount.load())
        return EBlinkRoute::kDrop;
    return fBlinkAccepted[slot].load() ? EBlinkRoute::kApply : EBlinkRoute::kQueue;
}

void CSynthPort::ApplyBlinkData(std::uint8_t slot, std::span<const unsigned char> data)
{
    // The first test refuses slots not in use; the second keeps the index inside fLedData whatever
    // the count says.
    if (slot >= fBlinkSlotCount.load() || slot >= kSlotCount)
        return;
    fLedData[slot].DecodeBlinkData(data);
}

CFlashData* CSynthPort::GetFlashData(EFlashFileType type) const
{
    // Null without a synth object, so callers must test it. The directory goes away with the synth
    // object, so the pointer must not be kept beyond a change of status.
    return fSynth ? fSynth->GetFlashData(type) : nullptr;
}

CFlashDumper* CSynthPort::GetFlashDumper() const
{
    // The same rule holds as for GetFlashData: null without a synth object, and valid only as long
    // as that object lives.
    return fSynth ? fSynth->GetFlashDumper() : nullptr;
}
