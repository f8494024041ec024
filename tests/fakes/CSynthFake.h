#pragma once

// A recording stand-in for the connected instrument while it is not built: it
// defines what portable/Port/CSynth.h declares. Every bubble handed to a synth
// is recorded with the synth and the molecules' types, in order. Call Reset()
// before each test.
//
// For the synth port: the factory records the model, slots and banks asked
// for (the numbers of the model's class) and makes a synth of that many
// slots; every call of the port is recorded, with a copy of the message
// handled; the script below sets the answers and may throw or let time pass.

#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynth.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace NSSynthFake
{

enum class EOp
{
    kSendPerformanceCleanerBubble,
    kCreate,
    kDestroy,
    kSendPendingMessages,
    kHandleRequestedData,
    kHandleSynthInitiatedData,
    kCleanDirtyData,
    kReSendBubble,
    // What a slot's patch asks: fSlot is the bubble's slot, or the slot
    // asked about; fName the patch name given.
    kSendPatchUserBubble,
    kSendPatchRealTimeBubble,
    kSendPatchCleanerBubble,
    kFlushLedBlinkData,
    kSetSlotPatchName
};

// A copy of a received message as the synth got it.
struct SMessage
{
    unsigned char fSlot = 0;
    bool fVoidSession = false;
    std::uint8_t fSessionNumber = 0;
    bool fResponse = false;
    bool fBlink = false;
    bool fVersion = false;
    bool fRelease = false;
    std::vector<unsigned char> fData;
};

struct SCall
{
    EOp fOp;
    CSynth const* fSynth = nullptr;
    // The dynamic types of the bubble's molecules, in order.
    std::vector<std::type_index> fMolecules;
    unsigned char fSlot = 4;
    std::string fName;
    // kHandleRequestedData, kHandleSynthInitiatedData: the message.
    SMessage fMessage;
};

// What one synth answers a slot's patch. fOverflowUserBubble makes the user
// queue throw XMStreamOverflow (the bubble does not fit into one message),
// recorded first; fPortErrorOnUserBubble makes it throw XDrovakBase, as a
// port that failed. A name or performance mode set here counts beside the
// script's below.
struct SSynthState
{
    CPerformance* fPerformance = nullptr;
    unsigned char fPortNumber = 0;
    bool fSlotLocked[4] = {false, false, false, false};
    bool fPerformanceMode = false;
    bool fNameAvailable = false;
    std::string fName;
    bool fOverflowUserBubble = false;
    bool fPortErrorOnUserBubble = false;
    // GetCurrentNumberOfVoices: known, and the count per slot.
    bool fVoicesKnown = false;
    unsigned char fVoices[4] = {0, 0, 0, 0};
    // GetLastUsedMidiController per slot (120: none).
    unsigned char fLastUsedMidiController[4] = {120, 120, 120, 120};
    // IsClockExternal, GetClockRate.
    bool fClockExternal = false;
    unsigned short fClockRate = 120;
    // VirtualKeyboardIsNoteOn: a note was started and not stopped.
    bool fNoteOn = false;
    // IsPerformanceDirty, GetPerformanceName.
    bool fPerformanceDirty = false;
    std::string fPerformanceName;
};

// One synth made by CSynth::CreateForModel.
struct SCreated
{
    CSynthPort* fPort = nullptr;
    CSynthPort::ESynthModel fModel = CSynthPort::ESynthModel::kUnknown;
    unsigned char fSlots = 0;
    unsigned char fPatchBanks = 0;
    unsigned char fPerformanceBanks = 0;
    CSynth const* fSynth = nullptr;
};

struct SFake
{
    std::vector<SCall> fCalls;
    std::vector<SCreated> fCreated;

    // The script.
    bool fThrowOnCreate = false; // CreateForModel throws XDrovakBase
    bool fNameAvailable = false;
    std::string fName;
    // A synth's own name, when it has one here; else fName.
    std::map<CSynth const*, std::string> fNames;
    bool fReSendAnswer = false;
    // CleanDirtyData's answer (none: false); it may send through the port.
    std::function<bool(CSynth&, CSynthPort&)> fOnCleanDirtyData;
    // Runs for each message handed to a synth, after it is recorded; it may
    // throw or move the clock.
    std::function<void(CSynth&, const CInputMessage&)> fOnMessage;

    // Per synth, for the patch's calls.
    std::map<CSynth const*, SSynthState> fSynths;
};

extern SFake gFake;

void Reset();

// The calls of one kind, in order.
std::vector<SCall> CallsOf(EOp op);
std::vector<SCall> Calls(EOp op);
SSynthState& State(CSynth const* synth);

// ---- For the port manager

// What one synth answers the manager, and the settings it was given.
struct SManagerAnswers
{
    std::array<bool, 4> fSlotEnabled{};
    std::array<bool, 4> fPatchConnected{};
    std::array<std::string, 4> fSlotPatchNames;
    bool fPerformanceMode = false;
    // GetSynthDataSystemInfo answers *fSettings (the test's; must be set).
    const CSynthMap* fSettings = nullptr;
    NSVostrane::u32 fSettingsTimeStamp = 0;
    // TrySendingSynthDataSystemInfo's answer, and what it was given.
    bool fTakeSettings = false;
    std::vector<const CSynthMap*> fSettingsSent;
};

// The answers of that synth (made on first use). They are kept by the
// synth's address, which a later synth may take: forget them all before each
// test and before making synths anew.
SManagerAnswers& ManagerAnswers(CSynth const* synth);
void ResetManagerAnswers();

} // namespace NSSynthFake

// ---- What the performance asks of its synth
//
// Recorded in their own list, in order, with the bubble's molecules (their
// types, and the bubble itself to fOnPerformanceUserBubble before it is
// applied). ConnectPerformance makes the synth answer the performance from
// GetPerformance (State(synth).fPerformance); DisconnectPerformance clears
// it. Call ResetPerformanceSide() before each test.
namespace NSSynthFake
{

enum class EPerformanceOp
{
    kConnectPerformance,        // fPerformance, fFlag = download
    kDisconnectPerformance,     // fFlag = make a new one
    kDownloadPatch,             // fSlot
    kRequestEditorSyncLock,     // fSlot
    kSendPerformanceUserBubble, // fMolecules
};

struct SPerformanceCall
{
    EPerformanceOp fOp;
    CSynth const* fSynth = nullptr;
    CPerformance* fPerformance = nullptr;
    bool fFlag = false;
    unsigned char fSlot = 4;
    std::vector<std::type_index> fMolecules;
};

struct SPerformanceSide
{
    std::vector<SPerformanceCall> fCalls;
    // IsGlobalSlotLocked's answer, per synth (none: false).
    std::map<CSynth const*, bool> fGlobalSlotLocked;
    // The user queue throws XMStreamOverflow, recorded first.
    bool fOverflowUserBubble = false;
    std::function<void(CBubble const&)> fOnPerformanceUserBubble;
};

extern SPerformanceSide gPerformanceSide;

void ResetPerformanceSide();
std::vector<SPerformanceCall> PerformanceCalls(EPerformanceOp op);

} // namespace NSSynthFake

namespace NSSynthFake
{

// ---- For the patch manager

// HasGlobalModulationWheels answers what was set for that synth (false
// before). Kept by the synth's address: forget them before each test.
void SetGlobalModulationWheels(CSynth const* synth, bool global);
void ResetGlobalModulationWheels();

} // namespace NSSynthFake

// ---- Flash banks
//
// Synth-level bubbles (SendUserBubble, SendCleanerBubble) are recorded in
// their own list, in order, with their molecules' types and the bytes each
// molecule writes alone through a stream of 65,535 bytes, as the bubble port
// writes it (a molecule that does not fit throws XMStreamOverflow, recorded
// first). Then the synth's fOnSend runs; it may throw whatever a test needs.
//
// The flash handlers are recorded in the same list and routed as the synth
// object routes them: the directory messages and a command result of origin 0
// to GetFlashData(the message's file type), the usage to the patch
// directory; raw data, dump markers and a command result of origin 1 to
// fToDumper when set (the bank transfer worker). GetFlashData answers the
// directory a test registered, else one of the fake's own made on first use
// (32 patch banks, 8 performance banks) and kept until ResetFlashSide.
// GetFlashDumper answers the registered one or none.
//
// Call ResetFlashSide() before each test.
#include "messages/CMFlashCommandResult.h"
#include "messages/CMFlashDumpMarker.h"
#include "messages/CMFlashDumpRawData.h"

#include <type_traits>

class CFlashData;
class CFlashDumper;
class CMolecule;

namespace NSSynthFake
{

enum class EFlashOp
{
    kSendUserBubble,
    kSendCleanerBubble,
    kHandleFlashDataDump,
    kHandleFlashDeleteDump,
    kHandleFlashDeleteRangeDump,
    kHandleFlashUsageDump,
    kHandleFlashCommandResult,
    kHandleFlashRawDataDump,
    kHandleFlashDumpMarker,
};

struct SFlashCall
{
    EFlashOp fOp;
    CSynth const* fSynth = nullptr;
    // Sends: the molecules' types and the bytes each wrote, in order; the
    // bubble's slot and void-session flag as sent.
    std::vector<std::type_index> fMolecules;
    std::vector<std::vector<unsigned char>> fWritten;
    unsigned char fSlot = 4;
    bool fSessionVoid = true;
    // kHandleFlashUsageDump: the usage.
    unsigned fUsage = 0;
};

struct SFlashState
{
    // IsSynthLocked's answer.
    bool fLocked = false;
    // The test's directories and worker (none: see above).
    CFlashData* fPatches = nullptr;
    CFlashData* fPerformances = nullptr;
    CFlashDumper* fDumper = nullptr;
    // Runs after a send is recorded; may throw.
    std::function<void(EFlashOp, const CBubble&)> fOnSend;
    // Receives the molecules bound for the bank transfer worker.
    std::function<void(const CMolecule&)> fToDumper;
};

struct SFlashSide
{
    std::vector<SFlashCall> fCalls;
    std::map<CSynth const*, SFlashState> fStates;
};

extern SFlashSide gFlashSide;

void ResetFlashSide();
// The state of one synth (made on first use).
SFlashState& FlashState(CSynth const* synth);
std::vector<SFlashCall> FlashCalls(EFlashOp op);

// Routes the bank transfer worker's molecules to `dumper` as the synth
// object does: raw data to HandleFlashRawDataDump, a command result of origin
// 1 to HandleFlashCommandResult, a dump marker by its kind (1
// HandleDumpDownOK, 2 HandleMemoryProtected, 3 nothing, 4 HandleMemoryFull,
// 5 HandleEntryEmpty and 6 HandleEntryCorrupt with the marker's location).
// A CFlashDumper also becomes the synth's GetFlashDumper. A template, so that
// the fake needs no dumper's header.
template <class TDumper> void RouteToDumper(TDumper& dumper, const CMolecule& molecule)
{
    if (const auto* data = dynamic_cast<const CMFlashDumpRawData*>(&molecule))
    {
        dumper.HandleFlashRawDataDump(*data);
    }
    else if (const auto* result = dynamic_cast<const CMFlashCommandResult*>(&molecule))
    {
        dumper.HandleFlashCommandResult(*result);
    }
    else if (const auto* marker = dynamic_cast<const CMFlashDumpMarker*>(&molecule))
    {
        using EKind = CMFlashDumpMarker::EKind;
        switch (marker->GetKind())
        {
        case EKind::kDownloadAccepted:
            dumper.HandleDumpDownOK();
            break;
        case EKind::kMemoryProtected:
            dumper.HandleMemoryProtected();
            break;
        case EKind::kMemoryFull:
            dumper.HandleMemoryFull();
            break;
        case EKind::kEntryEmpty:
            dumper.HandleEntryEmpty(marker->GetEntry());
            break;
        case EKind::kEntryCorrupt:
            dumper.HandleEntryCorrupt(marker->GetEntry());
            break;
        case EKind::kName:
        case EKind::kNone:
            break;
        }
    }
}

template <class TDumper> void RouteFlashToDumper(CSynth const* synth, TDumper& dumper)
{
    SFlashState& state = FlashState(synth);
    if constexpr (std::is_same_v<TDumper, CFlashDumper>)
        state.fDumper = &dumper;
    state.fToDumper = [&dumper](const CMolecule& molecule) { RouteToDumper(dumper, molecule); };
}

} // namespace NSSynthFake

// ---- The instrument's own state: what the messages' handlers, the patch's
// queries, the virtual keyboard and the synth-level senders reach
//
// The handlers, the senders and the keyboard are recorded in their own list,
// in order (a handler with the slot it names, a sent bubble with its
// molecules' types). The queries answer what SSynthState above holds for
// that synth (made on first use): voice counts, learned controllers, clock.
// GetLedBlinkData answers a store of the stand-in's own per synth and slot
// (LedBlinkData), fresh until a test writes it. Call ResetSynthSide() before each test.
namespace NSSynthFake
{

enum class ESynthOp
{
    kHandleSynthDataDump,
    kHandleNumberOfVoicesDump,
    kHandleSysClockInfoDump,
    kHandleMidiLearn,
    kHandlePerformanceModeChange,
    kHandleSessionNumberDump, // fSlot
    kHandleSessionPatchRelease,
    kHandlePerformanceRelease,
    kBubbleOutput,             // fMolecules
    kSendSessionNumberRequest, // fSlot
    kSendSynthDataRequests,
    kSendVoiceDataRequests,
    kSendClockInfoRequests,
    kSendMidiLearnRequest,
    kSendPerformanceModeChange, // fFlag = the mode, fValue = shift
    kVirtualKeyboardStartNote,  // fValue = the note
    kVirtualKeyboardStopNote,
    kZeroLedBlinkData, // fSlot
    kSetBlinkAccepted, // fSlot, fFlag
    kRouteBubble,      // fMolecules, fSlot
    kBubbleInput,      // fMolecules
    kDispose,
};

struct SSynthCall
{
    ESynthOp fOp;
    CSynth const* fSynth = nullptr;
    unsigned char fSlot = 4;
    unsigned fValue = 0;
    bool fFlag = false;
    std::vector<std::type_index> fMolecules;
};

struct SSynthSide
{
    std::vector<SSynthCall> fCalls;
};

extern SSynthSide gSynthSide;

void ResetSynthSide();
std::vector<SSynthCall> SynthCalls(ESynthOp op);

// The stand-in's own LED store of a synth's slot (0..3).
CLedBlinkData& LedBlinkData(CSynth const* synth, unsigned char slot);

} // namespace NSSynthFake
