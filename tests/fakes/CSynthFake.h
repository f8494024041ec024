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
