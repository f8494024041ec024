/*
 * Stands in for CSynth by defining its methods so that they note the call and return scripted
 * answers instead of talking to an instrument. A typical sender or handler first appends a record
 * to one of four lists (gFake, gPerformanceSide, gFlashSide, gSynthSide) and only then throws or
 * runs a test's hook, so the record is there even when the call fails. Queries read per-synth
 * state that is keyed by the synth's address and mostly made with defaults on first use. Each list
 * has its own reset, and the manager answers and modulation wheel flags have theirs, so a test
 * must call the reset of every part it reaches.
 */
#include "tests/fakes/CSynthFake.h"

#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <map>

namespace NSSynthFake
{

SFake gFake;

namespace
{
// Builds a record whose slot is 4, one past the last slot (0 to 3), meaning that the call names no
// slot. Callers that know a slot overwrite it.
SCall Call(EOp op, CSynth const* synth)
{
    SCall call{op, synth, {}, 4, {}, {}};
    return call;
}

// What the factory remembers of a synth it made. It is kept apart from gFake, so Reset() leaves it
// alone and a synth that lives across a reset still knows its port and slot count.
struct SState
{
    CSynthPort* fPort = nullptr;
    unsigned char fSlots = 4;
};

// The state of each synth made by the factory.
std::map<CSynth const*, SState>& States()
{
    // Made on first use, so the map exists whenever a synth is first made or asked. Being listed
    // here is also what tells a factory-made synth from one a test constructed directly.
    static std::map<CSynth const*, SState> states;
    return states;
}

// Takes the payload bytes by value, so that a test can read them after the received message is
// gone. A message without data leaves fData empty.
SMessage Copy(const CInputMessage& message)
{
    SMessage copy;
    copy.fSlot = message.GetSlot().fValue;
    copy.fVoidSession = message.IsVoidSession();
    copy.fSessionNumber = message.GetSessionNumber();
    copy.fResponse = message.IsResponse();
    copy.fBlink = message.IsBlink();
    copy.fVersion = message.IsVersion();
    copy.fRelease = message.IsRelease();
    if (message.GetData() != nullptr)
        copy.fData.assign(message.GetData(), message.GetData() + message.GetSize());
    return copy;
}

void Record(EOp op, CSynth const* synth)
{
    gFake.fCalls.push_back(Call(op, synth));
}

// Keeps only the molecules' types. typeid on the dereferenced molecule gives its dynamic type, so
// a test can compare against the concrete message class. The bubble itself is not kept.
SCall BubbleCall(EOp op, CSynth const* synth, CBubble const& bubble)
{
    SCall call = Call(op, synth);
    call.fSlot = bubble.fSlot.fValue;
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
    return call;
}

// The copy is stored before the hook runs, so a hook that throws still leaves the message in the
// list. The hook gets the live message, not the copy, and calls it makes on the synth are recorded
// after this one.
void RecordMessage(EOp op, CSynth& synth, const CInputMessage& message)
{
    SCall call = Call(op, &synth);
    call.fMessage = Copy(message);
    gFake.fCalls.push_back(std::move(call));
    if (gFake.fOnMessage)
        gFake.fOnMessage(synth, message);
}
} // namespace

// Clears the calls, the script and the per-synth states in fSynths. References obtained from
// State() before this are invalid afterwards. The factory's own map and the performance, flash,
// synth, manager and wheel data are untouched.
void Reset()
{
    gFake = SFake();
}

// Returns copies, so the result stays as it was when further calls are recorded or Reset() runs.
std::vector<SCall> CallsOf(EOp op)
{
    std::vector<SCall> calls;
    for (const SCall& call : gFake.fCalls)
        if (call.fOp == op)
            calls.push_back(call);
    return calls;
}

std::vector<SCall> Calls(EOp op)
{
    return CallsOf(op);
}

// Creates a default state for an unknown synth, so a query needs no set-up. The reference survives
// states being added for other synths, since a map does not move its elements, but not a Reset().
SSynthState& State(CSynth const* synth)
{
    return gFake.fSynths[synth];
}

} // namespace NSSynthFake

using NSSynthFake::EOp;
using NSSynthFake::gFake;

void CSynth::SendPerformanceCleanerBubble(CBubble& bubble)
{
    gFake.fCalls.push_back(
        NSSynthFake::BubbleCall(EOp::kSendPerformanceCleanerBubble, this, bubble));
}

// Has three outcomes. The two models without an entry give null, even when fThrowOnCreate is set,
// because the switch comes first. A scripted failure throws before anything is made or recorded.
// Otherwise the synth is registered, listed in fCreated and recorded as kCreate. For example,
// kVelorixQ5 yields 4 slots, 32 patch banks and 8 performance banks.
std::unique_ptr<CSynth> CSynth::CreateForModel(CSynthPort& port, CSynthPort::ESynthModel model)
{
    using M = CSynthPort::ESynthModel;
    // The numbers the model classes pass to their base.
    NSSynthFake::SCreated created{&port, model, 0, 0, 0, nullptr};
    switch (model)
    {
    case M::kVelorix:
    case M::kVelorixStallo:
        created.fSlots = 4;
        created.fPatchBanks = 9;
        break;
    case M::kMinnel:
        created.fSlots = 1;
        created.fPatchBanks = 1;
        break;
    // Sets only the slot count, so both bank counts keep the zeros from the initializer.
    case M::kTurvik:
        created.fSlots = 1;
        break;
    case M::kVelorixQ5:
    case M::kVelorixQ5V:
    case M::kKorvet:
        created.fSlots = 4;
        created.fPatchBanks = 32;
        created.fPerformanceBanks = 8;
        break;
    case M::kUnknown:
    case M::kVelorixQ5Stallo:
        return nullptr;
    }
    if (gFake.fThrowOnCreate)
        throw XDrovakBase("synth not made");
    auto synth = std::make_unique<CSynth>();
    created.fSynth = synth.get();
    // Registers the synth under its address. GetNumberOfSlots, CleanDirtyData and the destructor
    // all depend on this entry; without it the synth would report 4 slots whatever its model.
    NSSynthFake::States()[synth.get()] = {&port, created.fSlots};
    gFake.fCreated.push_back(created);
    NSSynthFake::Record(EOp::kCreate, synth.get());
    return synth;
}

// erase() returns 1 only for a synth the factory registered, so a synth that a test constructed
// directly leaves no kDestroy. Removing the entry also keeps a later synth at the same address
// from inheriting the port and slot count.
CSynth::~CSynth()
{
    if (NSSynthFake::States().erase(this) > 0)
        NSSynthFake::Record(EOp::kDestroy, this);
}

// A synth made directly, not by the factory, is not in the map and answers 4.
unsigned char CSynth::GetNumberOfSlots() const
{
    const auto found = NSSynthFake::States().find(this);
    return found != NSSynthFake::States().end() ? found->second.fSlots : 4;
}

// Either switch is enough: the one for all synths or the one for this synth.
bool CSynth::IsSynthNameAvailable() const
{
    return gFake.fNameAvailable || NSSynthFake::State(this).fNameAvailable;
}

// Looks in three places, the most specific first: the entry for this synth in fNames, then the
// name in its own state, then the name shared by all synths. An entry in fNames wins whatever it
// holds.
std::string CSynth::GetSynthName() const
{
    const auto named = gFake.fNames.find(this);
    if (named != gFake.fNames.end())
        return named->second;
    const std::string& own = NSSynthFake::State(this).fName;
    return own.empty() ? gFake.fName : own;
}

void CSynth::SendPendingMessages()
{
    NSSynthFake::Record(EOp::kSendPendingMessages, this);
}

void CSynth::HandleRequestedData(const CInputMessage& message)
{
    NSSynthFake::RecordMessage(EOp::kHandleRequestedData, *this, message);
}

void CSynth::HandleSynthInitiatedData(const CInputMessage& message)
{
    NSSynthFake::RecordMessage(EOp::kHandleSynthInitiatedData, *this, message);
}

// The call is recorded even when the answer is false. The hook needs the port the synth was made
// with, so a synth that did not come from the factory answers false without running it.
bool CSynth::CleanDirtyData()
{
    NSSynthFake::Record(EOp::kCleanDirtyData, this);
    const auto found = NSSynthFake::States().find(this);
    if (!gFake.fOnCleanDirtyData || found == NSSynthFake::States().end())
        return false;
    return gFake.fOnCleanDirtyData(*this, *found->second.fPort);
}

bool CSynth::ReSendBubble()
{
    NSSynthFake::Record(EOp::kReSendBubble, this);
    return gFake.fReSendAnswer;
}

// ---- For the port manager

namespace NSSynthFake
{
namespace
{
// Separate from gFake, so Reset() does not clear these answers; ResetManagerAnswers does.
std::map<CSynth const*, SManagerAnswers>& AllManagerAnswers()
{
    static std::map<CSynth const*, SManagerAnswers> answers;
    return answers;
}
} // namespace

SManagerAnswers& ManagerAnswers(CSynth const* synth)
{
    return AllManagerAnswers()[synth];
}

void ResetManagerAnswers()
{
    AllManagerAnswers().clear();
}
} // namespace NSSynthFake

// The slot indexes a four-element array directly, so it must be 0 to 3. IsPatchConnected and
// GetSlotPatchName have the same precondition.
bool CSynth::IsSlotEnabled(CSynthPort::TSlot slot) const
{
    return NSSynthFake::ManagerAnswers(this).fSlotEnabled[slot.fValue];
}

// True when either the manager's answers or the synth's state say so. To get false, a test must
// leave both unset.
bool CSynth::IsInPerformanceMode() const
{
    return NSSynthFake::ManagerAnswers(this).fPerformanceMode ||
           NSSynthFake::State(this).fPerformanceMode;
}

bool CSynth::IsPatchConnected(CSynthPort::TSlot slot) const
{
    return NSSynthFake::ManagerAnswers(this).fPatchConnected[slot.fValue];
}

std::string CSynth::GetSlotPatchName(CSynthPort::TSlot slot) const
{
    return NSSynthFake::ManagerAnswers(this).fSlotPatchNames[slot.fValue];
}

const CSynthMap& CSynth::GetSynthDataSystemInfo() const
{
    return *NSSynthFake::ManagerAnswers(this).fSettings;
}

NSVostrane::u32 CSynth::GetSynthDataSystemInfoTimeStamp() const
{
    return NSSynthFake::ManagerAnswers(this).fSettingsTimeStamp;
}

// Stores the address of the settings, not a copy, so a test can check that the very same map was
// passed but must keep that map alive to read through the pointer. The attempt is stored whether
// or not it is accepted.
bool CSynth::TrySendingSynthDataSystemInfo(const CSynthMap& settings)
{
    NSSynthFake::SManagerAnswers& answers = NSSynthFake::ManagerAnswers(this);
    answers.fSettingsSent.push_back(&settings);
    return answers.fTakeSettings;
}

// ---- For a slot's patch

CPerformance* CSynth::GetPerformance() const
{
    return NSSynthFake::State(this).fPerformance;
}

NSVostrane::u8 CSynth::GetPortNumber() const
{
    return NSSynthFake::State(this).fPortNumber;
}

// The record comes first, so a refused bubble still shows up in the list. When both failure flags
// are set, the overflow is the one thrown.
void CSynth::SendPatchUserBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(NSSynthFake::BubbleCall(EOp::kSendPatchUserBubble, this, bubble));
    if (NSSynthFake::State(this).fOverflowUserBubble)
        throw XMStreamOverflow();
    if (NSSynthFake::State(this).fPortErrorOnUserBubble)
        throw XDrovakBase("The port failed.");
}

void CSynth::SendPatchRealTimeBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(NSSynthFake::BubbleCall(EOp::kSendPatchRealTimeBubble, this, bubble));
}

void CSynth::SendPatchCleanerBubble(CBubble& bubble) const
{
    gFake.fCalls.push_back(NSSynthFake::BubbleCall(EOp::kSendPatchCleanerBubble, this, bubble));
}

// Slot 4 and above answer false instead of indexing past the four flags.
bool CSynth::IsSlotLocked(TSlot slot) const
{
    return slot.fValue < 4 && NSSynthFake::State(this).fSlotLocked[slot.fValue];
}

void CSynth::FlushLedBlinkData(TSlot slot)
{
    NSSynthFake::SCall call = NSSynthFake::Call(EOp::kFlushLedBlinkData, this);
    call.fSlot = slot.fValue;
    gFake.fCalls.push_back(std::move(call));
}

void CSynth::SetSlotPatchName(TSlot slot, std::string const& name)
{
    NSSynthFake::SCall call = NSSynthFake::Call(EOp::kSetSlotPatchName, this);
    call.fSlot = slot.fValue;
    call.fName = name;
    gFake.fCalls.push_back(std::move(call));
}

// ---- What the performance asks of its synth

namespace NSSynthFake
{

SPerformanceSide gPerformanceSide;

// Drops the performance list together with its script and hook. The performance a synth is
// connected to lives in State(), so it is Reset() that forgets that.
void ResetPerformanceSide()
{
    gPerformanceSide = SPerformanceSide();
}

std::vector<SPerformanceCall> PerformanceCalls(EPerformanceOp op)
{
    std::vector<SPerformanceCall> calls;
    for (const SPerformanceCall& call : gPerformanceSide.fCalls)
        if (call.fOp == op)
            calls.push_back(call);
    return calls;
}

namespace
{
// Hands back the new record so that the caller can fill in the fields its operation uses. The
// reference holds only until the next call is recorded, because the vector may then move its
// elements.
SPerformanceCall& RecordPerformanceCall(EPerformanceOp op, CSynth const* synth)
{
    SPerformanceCall call;
    call.fOp = op;
    call.fSynth = synth;
    gPerformanceSide.fCalls.push_back(std::move(call));
    return gPerformanceSide.fCalls.back();
}
} // namespace

} // namespace NSSynthFake

// Besides recording, this changes what the synth answers: GetPerformance, GetPatch,
// GetPerformanceHeader and GetPerformanceKnobMap all read the pointer stored here. The fake does
// not own the performance, so it must outlive its use through the synth.
void CSynth::ConnectPerformance(CPerformance* performance, bool download)
{
    NSSynthFake::SPerformanceCall& call =
        NSSynthFake::RecordPerformanceCall(NSSynthFake::EPerformanceOp::kConnectPerformance, this);
    call.fPerformance = performance;
    call.fFlag = download;
    NSSynthFake::State(this).fPerformance = performance;
}

void CSynth::DisconnectPerformance(bool makeNew)
{
    NSSynthFake::SPerformanceCall& call = NSSynthFake::RecordPerformanceCall(
        NSSynthFake::EPerformanceOp::kDisconnectPerformance, this);
    // Read before the pointer is cleared below, so the record names the performance that was let
    // go. It is null if none was connected.
    call.fPerformance = NSSynthFake::State(this).fPerformance;
    call.fFlag = makeNew;
    NSSynthFake::State(this).fPerformance = nullptr;
}

void CSynth::DownloadPatch(TSlot slot)
{
    NSSynthFake::RecordPerformanceCall(NSSynthFake::EPerformanceOp::kDownloadPatch, this).fSlot =
        slot.fValue;
}

void CSynth::RequestEditorSyncLock(TSlot slot)
{
    NSSynthFake::RecordPerformanceCall(NSSynthFake::EPerformanceOp::kRequestEditorSyncLock, this)
        .fSlot = slot.fValue;
}

// Notes the molecules' types before anything can throw or call back. The hook comes last because
// it may make further performance calls, after which the reference to this record may no longer be
// valid. An overflow keeps the hook from running.
void CSynth::SendPerformanceUserBubble(CBubble& bubble)
{
    NSSynthFake::SPerformanceCall& call = NSSynthFake::RecordPerformanceCall(
        NSSynthFake::EPerformanceOp::kSendPerformanceUserBubble, this);
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
    if (NSSynthFake::gPerformanceSide.fOverflowUserBubble)
        throw XMStreamOverflow();
    if (NSSynthFake::gPerformanceSide.fOnPerformanceUserBubble)
        NSSynthFake::gPerformanceSide.fOnPerformanceUserBubble(bubble);
}

// Uses find() and not operator[], so that asking does not add an entry to the test's map.
bool CSynth::IsGlobalSlotLocked() const
{
    const auto found = NSSynthFake::gPerformanceSide.fGlobalSlotLocked.find(this);
    return found != NSSynthFake::gPerformanceSide.fGlobalSlotLocked.end() && found->second;
}

// ---- For the patch manager

namespace
{
std::map<CSynth const*, bool>& GlobalWheels()
{
    static std::map<CSynth const*, bool> wheels;
    return wheels;
}
} // namespace

// May be called again for the same synth; the latest value replaces the earlier one.
void NSSynthFake::SetGlobalModulationWheels(CSynth const* synth, bool global)
{
    GlobalWheels()[synth] = global;
}

void NSSynthFake::ResetGlobalModulationWheels()
{
    GlobalWheels().clear();
}

bool CSynth::HasGlobalModulationWheels() const
{
    auto const found = GlobalWheels().find(this);
    return found != GlobalWheels().end() && found->second;
}

// ---- Flash banks

#include "messages/CMFlashCommandResult.h"
#include "messages/CMFlashDataDump.h"
#include "messages/CMFlashDeleteDump.h"
#include "messages/CMFlashDeleteRangeDump.h"
#include "messages/CMFlashDumpMarker.h"
#include "messages/CMFlashDumpRawData.h"
#include "messages/CMIDIOutStream.h"
#include "portable/Port/CFlashData.h"

#include <memory>

namespace NSSynthFake
{

SFlashSide gFlashSide;

namespace
{
// The directories the fake made itself, per synth and file type.
std::map<std::pair<CSynth const*, EFlashFileType>, std::unique_ptr<CFlashData>>& OwnDirectories()
{
    static std::map<std::pair<CSynth const*, EFlashFileType>, std::unique_ptr<CFlashData>> own;
    return own;
}

// The bubble port writes a bubble's molecules through streams of this size.
constexpr std::uint32_t kCommandStreamLength = 65535;

// Works like RecordPerformanceCall, for the flash list: the returned reference is good only until
// the next flash call is recorded.
SFlashCall& RecordFlash(EFlashOp op, CSynth const* synth)
{
    SFlashCall call;
    call.fOp = op;
    call.fSynth = synth;
    gFlashSide.fCalls.push_back(std::move(call));
    return gFlashSide.fCalls.back();
}

// Serves both synth-level senders. The types are stored first and the bytes molecule by molecule,
// so when the third of three molecules does not fit, the record has three types and two byte
// strings. The test's hook runs last and sees the complete record.
void RecordSend(EFlashOp op, CSynth& synth, CBubble& bubble)
{
    // Changes the caller's bubble and not just the record, so the molecules' writing, the hook and
    // the sender all see the session as void.
    bubble.fSessionVoid = true;
    SFlashCall& call = RecordFlash(op, &synth);
    call.fSlot = bubble.fSlot.fValue;
    call.fSessionVoid = bubble.fSessionVoid;
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
    std::vector<unsigned char> buffer(kCommandStreamLength);
    for (auto const& molecule : bubble.fMolecules)
    {
        // Each molecule gets a new stream over the same buffer, so it writes from the start and
        // overwrites the one before. That is why its bytes are copied out at once, cut to the
        // length used: a molecule that writes 5 bytes gives an entry of 5, not 65535.
        CMIDIOutStream stream(kCommandStreamLength, buffer.data());
        molecule->WriteStream(stream);
        // The record may have moved while the molecule wrote: look it up.
        gFlashSide.fCalls.back().fWritten.emplace_back(buffer.begin(),
                                                       buffer.begin() + stream.GetUsedBytes());
    }
    SFlashState& state = FlashState(&synth);
    if (state.fOnSend)
        state.fOnSend(op, bubble);
}

// Without a registered receiver the molecule is dropped; the handler that called has already
// recorded it.
void ToDumper(CSynth const* synth, const CMolecule& molecule)
{
    SFlashState& state = FlashState(synth);
    if (state.fToDumper)
        state.fToDumper(molecule);
}
} // namespace

// Also destroys the directories the fake made, so pointers GetFlashData returned for those must
// not be used afterwards.
void ResetFlashSide()
{
    gFlashSide = SFlashSide();
    OwnDirectories().clear();
}

SFlashState& FlashState(CSynth const* synth)
{
    return gFlashSide.fStates[synth];
}

std::vector<SFlashCall> FlashCalls(EFlashOp op)
{
    std::vector<SFlashCall> calls;
    for (const SFlashCall& call : gFlashSide.fCalls)
        if (call.fOp == op)
            calls.push_back(call);
    return calls;
}

} // namespace NSSynthFake

using NSSynthFake::EFlashOp;

bool CSynth::IsSynthLocked() const
{
    return NSSynthFake::FlashState(this).fLocked;
}

void CSynth::SendUserBubble(CBubble& bubble)
{
    NSSynthFake::RecordSend(EFlashOp::kSendUserBubble, *this, bubble);
}

void CSynth::SendCleanerBubble(CBubble& bubble)
{
    NSSynthFake::RecordSend(EFlashOp::kSendCleanerBubble, *this, bubble);
}

// Checks the test's registration on each call, so a directory registered late takes over from the
// fake's own. The file type is part of the key, which gives a synth separate patch and performance
// directories. Any type other than kPatch is treated as performances, both in the lookup and in
// the bank count.
CFlashData* CSynth::GetFlashData(EFlashFileType type) const
{
    const NSSynthFake::SFlashState& state = NSSynthFake::FlashState(this);
    CFlashData* registered = type == EFlashFileType::kPatch ? state.fPatches : state.fPerformances;
    if (registered != nullptr)
        return registered;
    std::unique_ptr<CFlashData>& own = NSSynthFake::OwnDirectories()[{this, type}];
    if (!own)
    {
        const NSVostrane::u8 banks = type == EFlashFileType::kPatch ? 32 : 8;
        // The directory is built on a non-const synth while this method is const, hence the cast.
        // The map keeps ownership, and the caller gets a plain pointer.
        own = std::make_unique<CFlashData>(const_cast<CSynth&>(*this), type, banks);
    }
    return own.get();
}

CFlashDumper* CSynth::GetFlashDumper() const
{
    return NSSynthFake::FlashState(this).fDumper;
}

// Recorded before the directory sees the dump, so any bubble the directory sends in reply comes
// after its cause in the list. The other flash handlers keep the same order.
void CSynth::HandleFlashDataDump(const CMFlashDataDump& dump)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashDataDump, this);
    GetFlashData(dump.GetFileType())->HandleFlashDataDump(dump);
}

void CSynth::HandleFlashDeleteDump(const CMFlashDeleteDump& dump)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashDeleteDump, this);
    GetFlashData(dump.GetFileType())->HandleFlashDeleteDump(dump);
}

void CSynth::HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashDeleteRangeDump, this);
    GetFlashData(dump.GetFileType())->HandleFlashDeleteRangeDump(dump);
}

// A usage dump carries no file type here, so it goes to the patch directory, the same one
// GetFlashUsage reads.
void CSynth::HandleFlashUsageDump(NSVostrane::u16 usage)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashUsageDump, this).fUsage = usage;
    GetFlashData(EFlashFileType::kPatch)->HandleFlashUsageDump(usage);
}

// The origin decides who gets the result: the directory for the result's file type, or the bank
// transfer worker. A result of any other origin is recorded and goes no further.
void CSynth::HandleFlashCommandResult(const CMFlashCommandResult& result)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashCommandResult, this);
    switch (result.GetOrigin())
    {
    case EFlashCommandOrigin::kDirectory:
        GetFlashData(result.GetFileType())->HandleFlashCommandResult(result);
        break;
    case EFlashCommandOrigin::kDumper:
        NSSynthFake::ToDumper(this, result);
        break;
    }
}

void CSynth::HandleFlashRawDataDump(const CMFlashDumpRawData& data)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashRawDataDump, this);
    NSSynthFake::ToDumper(this, data);
}

void CSynth::HandleFlashDumpMarker(const CMFlashDumpMarker& marker)
{
    NSSynthFake::RecordFlash(EFlashOp::kHandleFlashDumpMarker, this);
    NSSynthFake::ToDumper(this, marker);
}

// ---- The instrument's own state

#include "portable/Patch/CPerformance.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/CSlotSelectionInfo.h"

#include <array>

namespace NSSynthFake
{

SSynthSide gSynthSide;

namespace
{
// As with the other recorders, the reference lasts until the next call is added. Slot 4 again
// stands for an operation that names no slot.
SSynthCall& RecordSynth(ESynthOp op, CSynth const* synth, unsigned char slot = 4)
{
    SSynthCall call;
    call.fOp = op;
    call.fSynth = synth;
    call.fSlot = slot;
    gSynthSide.fCalls.push_back(std::move(call));
    return gSynthSide.fCalls.back();
}

void RecordMolecules(SSynthCall& call, CBubble const& bubble)
{
    for (auto const& molecule : bubble.fMolecules)
        call.fMolecules.emplace_back(typeid(*molecule));
}

std::map<CSynth const*, std::unique_ptr<std::array<CLedBlinkData, 4>>>& OwnLedStores()
{
    static std::map<CSynth const*, std::unique_ptr<std::array<CLedBlinkData, 4>>> stores;
    return stores;
}
} // namespace

// Destroys the LED stores too, so references from LedBlinkData or GetLedBlinkData end here.
void ResetSynthSide()
{
    gSynthSide = SSynthSide();
    OwnLedStores().clear();
}

std::vector<SSynthCall> SynthCalls(ESynthOp op)
{
    std::vector<SSynthCall> calls;
    for (const SSynthCall& call : gSynthSide.fCalls)
        if (call.fOp == op)
            calls.push_back(call);
    return calls;
}

// Makes all four stores of a synth at once on first use. A slot above 3 is clamped to the last
// store, so slot 4 shares its data with slot 3.
CLedBlinkData& LedBlinkData(CSynth const* synth, unsigned char slot)
{
    std::unique_ptr<std::array<CLedBlinkData, 4>>& stores = OwnLedStores()[synth];
    if (!stores)
        stores = std::make_unique<std::array<CLedBlinkData, 4>>();
    return (*stores)[slot < 4 ? slot : 3];
}

} // namespace NSSynthFake

using NSSynthFake::ESynthOp;

// Does not register the synth anywhere. A test can therefore construct one directly and use it
// without a port, and it will record neither kCreate nor kDestroy.
CSynth::CSynth() : fVoices(4) {}

// Only recorded, in the synth list. The end of the object's life shows up separately, as kDestroy
// in gFake.
void CSynth::Dispose()
{
    NSSynthFake::RecordSynth(ESynthOp::kDispose, this);
}

// Goes through the connected performance, converting the slot to that class's own slot type.
// Without a performance there is no patch and the answer is null.
CPatch* CSynth::GetPatch(TSlot slot) const
{
    CPerformance* performance = NSSynthFake::State(this).fPerformance;
    return performance != nullptr ? performance->GetPatch(CPerformance::TSlot(slot.fValue))
                                  : nullptr;
}

// Assembled from IsSlotEnabled, so the manager's answers decide it. It covers four slots even for
// a model the factory made with one.
CSlotSelectionInfo CSynth::GetSlotSelectionInfo() const
{
    CSlotSelectionInfo info(4);
    for (unsigned char slot = 0; slot < 4; ++slot)
        info.SetStatus(CSlotSelectionInfo::TSlot(slot), IsSlotEnabled(CSynthPort::TSlot(slot)));
    return info;
}

bool CSynth::IsClockExternal() const
{
    return NSSynthFake::State(this).fClockExternal;
}

NSVostrane::u16 CSynth::GetClockRate() const
{
    return NSSynthFake::State(this).fClockRate;
}

// The count is 0 while the voices are not known. With fVoicesKnown set and fVoices[2] at 7, slot 2
// gives 7; slot 4 gives 0, though known is still true.
NSVostrane::u8 CSynth::GetCurrentNumberOfVoices(bool& known, TSlot slot) const
{
    const NSSynthFake::SSynthState& state = NSSynthFake::State(this);
    known = state.fVoicesKnown;
    return known && slot.fValue < 4 ? state.fVoices[slot.fValue] : 0;
}

NSVostrane::u8 CSynth::GetLastUsedMidiController(TSlot slot) const
{
    return slot.fValue < 4 ? NSSynthFake::State(this).fLastUsedMidiController[slot.fValue]
                           : kNoController;
}

// Session numbers are not modelled: this is 0 for each slot, and IsSessionNumberOk accepts any
// number.
NSVostrane::u8 CSynth::GetSessionNumber(TSlot /*slot*/) const
{
    return 0;
}

bool CSynth::IsSessionNumberOk(TSlot /*slot*/, NSVostrane::u8 /*n*/) const
{
    return true;
}

bool CSynth::IsPerformanceDirty() const
{
    return NSSynthFake::State(this).fPerformanceDirty;
}

// Needs a connected performance, since the pointer is followed without a check. The same goes for
// GetPerformanceKnobMap.
CPerformanceHeader& CSynth::GetPerformanceHeader() const
{
    return NSSynthFake::State(this).fPerformance->GetPerformanceHeader();
}

CPerfKnobMap& CSynth::GetPerformanceKnobMap() const
{
    return NSSynthFake::State(this).fPerformance->GetKnobMap();
}

std::string CSynth::GetPerformanceName() const
{
    return NSSynthFake::State(this).fPerformanceName;
}

NSVostrane::u16 CSynth::GetFlashUsage() const
{
    return GetFlashData(EFlashFileType::kPatch)->GetUsage();
}

const CLedBlinkData& CSynth::GetLedBlinkData(TSlot slot) const
{
    return NSSynthFake::LedBlinkData(this, slot.fValue);
}

// Leaves the store behind GetLedBlinkData as the test wrote it; only the request is recorded.
void CSynth::ZeroLedBlinkData(TSlot slot)
{
    NSSynthFake::RecordSynth(ESynthOp::kZeroLedBlinkData, this, slot.fValue);
}

void CSynth::SetBlinkAccepted(TSlot slot, bool accepted)
{
    NSSynthFake::RecordSynth(ESynthOp::kSetBlinkAccepted, this, slot.fValue).fFlag = accepted;
}

// The slot in the record stays 4 even when the bubble has one. RouteBubble is the call that
// records the bubble's slot.
void CSynth::BubbleOutput(CBubble& bubble)
{
    NSSynthFake::RecordMolecules(NSSynthFake::RecordSynth(ESynthOp::kBubbleOutput, this), bubble);
}

void CSynth::SendSessionNumberRequest(TSlot slot)
{
    NSSynthFake::RecordSynth(ESynthOp::kSendSessionNumberRequest, this, slot.fValue);
}

void CSynth::SendSynthDataRequests()
{
    NSSynthFake::RecordSynth(ESynthOp::kSendSynthDataRequests, this);
}

void CSynth::SendVoiceDataRequests()
{
    NSSynthFake::RecordSynth(ESynthOp::kSendVoiceDataRequests, this);
}

void CSynth::SendClockInfoRequests()
{
    NSSynthFake::RecordSynth(ESynthOp::kSendClockInfoRequests, this);
}

void CSynth::SendMidiLearnRequest()
{
    NSSynthFake::RecordSynth(ESynthOp::kSendMidiLearnRequest, this);
}

// The two flags go to different fields: the mode to fFlag and the shift to fValue, as 1 or 0.
void CSynth::SendPerformanceModeChange(bool performanceMode, bool shift)
{
    NSSynthFake::SSynthCall& call =
        NSSynthFake::RecordSynth(ESynthOp::kSendPerformanceModeChange, this);
    call.fFlag = performanceMode;
    call.fValue = shift ? 1 : 0;
}

// The setup preference is not recorded, so a test cannot tell from the list which one was passed.
void CSynth::RouteBubble(CBubble& bubble, EForceSetupPreference /*preference*/)
{
    NSSynthFake::RecordMolecules(
        NSSynthFake::RecordSynth(ESynthOp::kRouteBubble, this, bubble.fSlot.fValue), bubble);
}

void CSynth::BubbleInput(const CBubble& bubble)
{
    NSSynthFake::RecordMolecules(NSSynthFake::RecordSynth(ESynthOp::kBubbleInput, this), bubble);
}

// This handler and those below note that a message arrived but not its content, and they change no
// state. A test that needs new voice counts or clock values sets them in State().
void CSynth::HandleSynthDataDump(const CMSynthDataDump& /*dump*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleSynthDataDump, this);
}

void CSynth::HandleNumberOfVoicesDump(const CMNumberOfVoicesDump& /*dump*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleNumberOfVoicesDump, this);
}

void CSynth::HandleSysClockInfoDump(const CMSysClockInfo& /*info*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleSysClockInfoDump, this);
}

void CSynth::HandleMidiLearn(const CMMidiLearn& /*learn*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleMidiLearn, this);
}

void CSynth::HandlePerformanceModeChange(const CMPerformanceModeChange& /*change*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandlePerformanceModeChange, this);
}

void CSynth::HandleSessionNumberDump(const CMSessionNumberDump& /*dump*/, TSlot slot)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleSessionNumberDump, this, slot.fValue);
}

void CSynth::HandleSessionPatchRelease(const CMSessionPatchRelease& /*release*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandleSessionPatchRelease, this);
}

void CSynth::HandlePerformanceRelease(const CMPerformanceRelease& /*release*/)
{
    NSSynthFake::RecordSynth(ESynthOp::kHandlePerformanceRelease, this);
}

// The note goes to the synth list, but the flag that VirtualKeyboardIsNoteOn reads is in State().
// ResetSynthSide() therefore forgets the call and not the sounding note; Reset() clears the flag.
void CSynth::VirtualKeyboardStartNote(NSVostrane::u8 note)
{
    NSSynthFake::RecordSynth(ESynthOp::kVirtualKeyboardStartNote, this).fValue = note;
    NSSynthFake::State(this).fNoteOn = true;
}

// Recorded even when no note is on, so a surplus stop shows up in the list.
void CSynth::VirtualKeyboardStopNote()
{
    NSSynthFake::RecordSynth(ESynthOp::kVirtualKeyboardStopNote, this);
    NSSynthFake::State(this).fNoteOn = false;
}

bool CSynth::VirtualKeyboardIsNoteOn() const
{
    return NSSynthFake::State(this).fNoteOn;
}
