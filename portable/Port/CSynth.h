#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/document/EForceSetupPreference.h"
#include "portable/Port/CCurrentVoiceInfo.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/CSynthPort.h"
#include "portable/Port/CSysClockInfo.h"
#include "portable/Port/CVirtualKeyboardNote.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <memory>
#include <string>
#include <vector>

class CBubble;
class CBubblePort;
class CFlashData;
class CFlashDumper;
class CInputMessage;
class CLedBlinkData;
class CMFlashCommandResult;
class CMFlashDataDump;
class CMFlashDeleteDump;
class CMFlashDeleteRangeDump;
class CMFlashDumpMarker;
class CMFlashDumpRawData;
class CMMidiLearn;
class CMNumberOfVoicesDump;
class CMPerformanceModeChange;
class CMolecule;
class CMPerformanceRelease;
class CMSessionNumberDump;
class CMSessionPatchRelease;
class CMSynthDataDump;
class CMSysClockInfo;
class CPatch;
class CPerfKnobMap;
class CPerformance;
class CPerformanceHeader;
class CSlotSelectionInfo;
class CSynthFlashBanks;

// One identified instrument as the editor sees it, made by its port once the
// instrument's version record is accepted and owned by that port. It keeps
// per slot and for the instrument as a whole the session numbers that tell
// whether the editor's copy is still the instrument's, binds the performance
// shown in the editor to the instrument, stamps outgoing bubbles with their
// session and hands them to its bubble port, routes every bubble received to
// the slot's patch, the performance or itself, and, whenever its port has no
// request outstanding, sends the single next message that brings editor and
// instrument into step (CleanDirtyData). It owns the instrument's settings,
// voice counts and clock information, both flash directories and the bank
// transfer worker.
//
// The models differ only in their numbers of slots and flash banks and in
// HasGlobalModulationWheels; CreateForModel makes the model's class.
//
// Slots: 0..3 are the slots A..D, 4 (none) the instrument as a whole (its
// performance). A slot the model lacks has no entry in the slot table:
// messages naming it change nothing, queries about it answer as for a slot
// out of step.
//
// Main thread only; the LED blink stores it hands out belong to the port,
// which the receive task writes.
class CSynth
{
public:
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    // ---- Construction and binding

    // The synth object of a model, made for the port that owns it: the
    // model's class with its numbers of slots, patch banks and performance
    // banks. None for a model without a class (0 and 7). Whatever the
    // construction throws passes on.
    static std::unique_ptr<CSynth> CreateForModel(CSynthPort& port, CSynthPort::ESynthModel model);

    // Every slot and the instrument out of step (sessions void), everything
    // needed; then binds a performance: the top performance when it has no
    // synth (sent to the instrument), else the top patch when it is not
    // connected (wrapped into a new performance that is sent), else a new
    // initial performance that is filled from the instrument; then holds an
    // idle boost. A failure while binding leaves nothing bound and passes
    // on. The application's patch manager must exist.
    CSynth(CSynthPort& port, NSVostrane::u8 slots, NSVostrane::u8 patchBanks,
           NSVostrane::u8 performanceBanks);
    CSynth(CSynth const&) = delete;
    CSynth& operator=(CSynth const&) = delete;
    // Dispose.
    virtual ~CSynth();

    // Unbinds the performance, flagging it void first when the instrument
    // is not in performance mode. Idempotent.
    void Dispose();
    // Called only by CPerformance::ConnectSynth. The bound performance's
    // slot windows are asked to close and it is unbound; then download: the
    // new one is sent to the instrument as a whole (a 4-slot model sends
    // the performance, a 1-slot model slot A's patch), every session void;
    // otherwise the instrument's content is fetched again (as
    // RequestEditorSyncLock(4)). A failure while unbinding the old one
    // passes on with nothing changed.
    void ConnectPerformance(CPerformance* performance, bool download);
    // Called only by CPerformance::DisconnectSynth: forgets the performance;
    // makeNew: a new initial performance is made and bound, fetched from the
    // instrument.
    void DisconnectPerformance(bool makeNew);
    // Called by CPerformance::ConnectPatch: the slot's patch is sent to the
    // instrument as a whole; the slot's LEDs are flushed, it becomes the
    // focused slot and is enabled in the bound performance's header.
    void DownloadPatch(TSlot slot);
    // Only once in step (the last synchronisation was announced finished):
    // the slot's session (4: the instrument's and every slot's) becomes
    // void and a new synchronisation is announced.
    void RequestEditorSyncLock(TSlot slot);

    // ---- Queries

    // 1 or 4.
    unsigned char GetNumberOfSlots() const;
    // The port number 0..3.
    NSVostrane::u8 GetPortNumber() const;
    // The performance bound to the synth (not owned); a patch reaches its
    // synth only through it.
    CPerformance* GetPerformance() const;
    // A performance is bound and holds a patch in the slot; the patch, and
    // the slot's patch name in its header.
    bool IsPatchConnected(CSynthPort::TSlot slot) const;
    CPatch* GetPatch(TSlot slot) const;
    // The slots whose patch still has records to fetch from the instrument
    // (CPatch::IsPatchDirty), bit n for slot n.
    unsigned GetFetchingSlots() const;
    std::string GetSlotPatchName(CSynthPort::TSlot slot) const;
    void SetSlotPatchName(TSlot slot, std::string const& name);
    // A user bubble awaits the instrument's answers: no other may go now.
    bool IsSynthLocked() const;
    // The performance-wide state is not settled: its dump is not confirmed,
    // its session number is awaited or a user request is outstanding.
    bool IsGlobalSlotLocked() const;
    // The slot may not be edited now: its dump is not confirmed, its session
    // is awaited, the performance is dirty, or a user request is
    // outstanding. A slot the model lacks is locked.
    bool IsSlotLocked(TSlot slot) const;
    // The slot's enable flag in the bound performance's header; false while
    // that header still awaits the instrument's, or without a performance.
    bool IsSlotEnabled(CSynthPort::TSlot slot) const;
    // Four slots, flagged as the bound performance's header enables them.
    CSlotSelectionInfo GetSlotSelectionInfo() const;
    // The instrument's settings have arrived; its name is theirs; the
    // settings' performance-mode flag.
    bool IsSynthNameAvailable() const;
    std::string GetSynthName() const;
    bool IsInPerformanceMode() const;
    // The instrument's settings as last received, and when they arrived (ms
    // of CTimer::GetSystemMS; 0 before the first time).
    const CSynthMap& GetSynthDataSystemInfo() const;
    NSVostrane::u32 GetSynthDataSystemInfoTimeStamp() const;
    // The clock information has arrived and tells of an external clock; the
    // rate: the external clock's, else the bound performance's master clock
    // rate (120 without one).
    bool IsClockExternal() const;
    NSVostrane::u16 GetClockRate() const;
    // known: the voice counts have arrived. The slot's count, 0 when not
    // known or for a slot the model lacks.
    NSVostrane::u8 GetCurrentNumberOfVoices(bool& known, TSlot slot) const;
    // The controller last learned for the slot; 120 (none) before, and for a
    // slot the model lacks.
    NSVostrane::u8 GetLastUsedMidiController(TSlot slot) const;
    // The slot's (4: the instrument's) session number as last reported, and
    // whether it is known and equal to n.
    NSVostrane::u8 GetSessionNumber(TSlot slot) const;
    bool IsSessionNumberOk(TSlot slot, NSVostrane::u8 n) const;
    // Forwarded to the bound performance (which must exist).
    bool IsPerformanceDirty() const;
    CPerformanceHeader& GetPerformanceHeader() const;
    CPerfKnobMap& GetPerformanceKnobMap() const;
    std::string GetPerformanceName() const;
    // The synth's directory of patches (type 0) or performances, and its bank
    // transfer worker; the synth owns them. The usage figure of the patch
    // directory.
    CFlashData* GetFlashData(EFlashFileType type) const;
    CFlashDumper* GetFlashDumper() const;
    NSVostrane::u16 GetFlashUsage() const;
    // The slot's LED and meter states, kept by the port (the receive task
    // writes them); for the slot none a store that never changes.
    const CLedBlinkData& GetLedBlinkData(TSlot slot) const;
    // The port's store of the slot: every LED 0 and changed, or every LED
    // unknown (a DSP load report came). Nothing for the slot none.
    void ZeroLedBlinkData(TSlot slot);
    void FlushLedBlinkData(TSlot slot);
    // Whether the port applies the slot's blink messages (the slot's patch
    // is connected and both its areas' loads are reported). Nothing for the
    // slot none or a slot the model lacks.
    void SetBlinkAccepted(TSlot slot, bool accepted);
    // The instrument's modulation wheels act on every slot: a new empty
    // patch sent to a slot takes the matching patch-settings value.
    virtual bool HasGlobalModulationWheels() const;

    // ---- Sending. Every bubble goes through the bubble port; the caller
    // keeps the bubble.

    // Stamped with the session of the bubble's slot. The user queue waits
    // for the answer (XMStreamOverflow passed on, any other failure ends the
    // port); the real-time queue sends at once (every failure ends the
    // port); the cleaner queue passes every failure on.
    void SendPatchUserBubble(CBubble& bubble) const;
    void SendPatchRealTimeBubble(CBubble& bubble) const;
    void SendPatchCleanerBubble(CBubble& bubble) const;
    // Stamped with the instrument's session. XMStreamOverflow is passed on;
    // any other failure ends the port.
    void SendPerformanceUserBubble(CBubble& bubble);
    void SendPerformanceCleanerBubble(CBubble& bubble);
    // Synth-level bubbles (no session: the void-session flag is set). The
    // user queue waits for the answer (XMStreamOverflow passed on, any other
    // failure ends the port); the cleaner queue passes every failure on.
    void SendUserBubble(CBubble& bubble);
    void SendCleanerBubble(CBubble& bubble);
    // SendUserBubble, then the same molecules apply to this synth (a failure
    // there ends the port).
    void BubbleOutput(CBubble& bubble);
    // Sends the saved cleaner message again after a time-out; false when
    // there is none. Failures end the port (fatal flag).
    bool ReSendBubble();
    // After a version record: sends what the bubble port holds. Failures
    // pass on.
    void SendPendingMessages();
    // One request alone in a cleaner bubble: the session number of a slot
    // (4: the instrument's), the settings, the voice counts, the clock
    // information, a learned MIDI controller. Failures pass on.
    void SendSessionNumberRequest(TSlot slot);
    void SendSynthDataRequests();
    void SendVoiceDataRequests();
    void SendClockInfoRequests();
    void SendMidiLearnRequest();
    // Switches the instrument to performance or patch mode (shift: the Shift
    // key was held) when it is not in that mode already; sent and applied.
    // Every failure is dropped.
    void SendPerformanceModeChange(bool performanceMode, bool shift);
    // New settings go out as one synth data dump, and are taken locally,
    // unless the synth is locked or the message cannot be made: whether
    // they went.
    bool TrySendingSynthDataSystemInfo(const CSynthMap& settings);

    // ---- Receiving, from the port

    // The answer to the outstanding request, or a message the instrument
    // sent on its own, parsed and routed. XMHostMidi for an exception
    // message from the instrument; the parser's and the molecules' failures
    // pass on. A patch bubble's set-up pass follows the preference; the port
    // runs one pass for all the answers it reads in one go.
    void HandleRequestedData(const CInputMessage& message,
                             EForceSetupPreference preference = kForceSetup);
    void HandleSynthInitiatedData(const CInputMessage& message);
    // Hands a received bubble to the slot's patch, the performance or this
    // synth, each only while in step with the bubble's session (see the
    // source); anything else is dropped. A patch bubble with a new session
    // while the slot is in step means the instrument holds another patch: a
    // new patch is made for the slot and fetched.
    void RouteBubble(CBubble& bubble, EForceSetupPreference preference);
    // Applies each molecule to this synth, stopping after a terminating
    // one, then, with kForceSetup, runs the application's full set-up pass.
    // With kNoForceSetup the caller runs a pass after it: a tracked one is
    // enough, since no panel shows synth-level state and whatever a synth
    // molecule replaces (a slot's patch, the performance) comes with new
    // panels that read everything. Failures pass on.
    void BubbleInput(const CBubble& bubble, EForceSetupPreference preference = kForceSetup);
    // Sends the single next message that brings the editor and the
    // instrument into step, if any; true when it sent one. Failures of the
    // requests pass on.
    bool CleanDirtyData();

    // ---- Handlers the received molecules call

    // The settings become the message's (stamped with the time of arrival);
    // the patch windows' titles follow.
    void HandleSynthDataDump(const CMSynthDataDump& dump);
    void HandleNumberOfVoicesDump(const CMNumberOfVoicesDump& dump);
    void HandleSysClockInfoDump(const CMSysClockInfo& info);
    // Ends learning; a controller the user may assign becomes the last
    // learned one of the message's slot (a slot the model lacks or none:
    // nothing is stored).
    void HandleMidiLearn(const CMMidiLearn& learn);
    void HandlePerformanceModeChange(const CMPerformanceModeChange& change);
    // The slot's (4: the instrument's) session becomes known; a slot's LEDs
    // are flushed. A slot the model lacks: nothing.
    void HandleSessionNumberDump(const CMSessionNumberDump& dump, TSlot slot);
    // The instrument gave the slot another patch: a new patch is made for the
    // slot and fetched, and a synchronisation announced. A slot the model
    // lacks: nothing.
    void HandleSessionPatchRelease(const CMSessionPatchRelease& release);
    // The instrument took another performance: a new performance is made and
    // fetched, and a synchronisation announced.
    void HandlePerformanceRelease(const CMPerformanceRelease& release);
    // The directory messages go to the directory of their file type; the
    // usage to the patch directory; a command result by its origin to the
    // directory of its file type or to the bank transfer worker; raw data
    // and dump markers to the bank transfer worker (a marker by its kind).
    // Their failures pass on.
    void HandleFlashDataDump(const CMFlashDataDump& dump);
    void HandleFlashDeleteDump(const CMFlashDeleteDump& dump);
    void HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump);
    void HandleFlashUsageDump(NSVostrane::u16 usage);
    void HandleFlashCommandResult(const CMFlashCommandResult& result);
    void HandleFlashRawDataDump(const CMFlashDumpRawData& data);
    void HandleFlashDumpMarker(const CMFlashDumpMarker& marker);

    // ---- Virtual keyboard (the keyboard floater and the patch window)

    // Starts the note unless one sounds or is requested; a note whose
    // release is pending starts again once the release is sent.
    void VirtualKeyboardStartNote(NSVostrane::u8 note);
    // Cancels a requested note, else releases the sounding one.
    void VirtualKeyboardStopNote();
    // A note sounds or is requested.
    bool VirtualKeyboardIsNoteOn() const;
    // The note the virtual keyboard last stored to start (middle C before any).
    NSVostrane::u8 VirtualKeyboardGetNote() const { return fKeyboard.GetNote(); }

private:
    // What one slot (or the instrument as a whole) knows of the instrument.
    class CSlotData
    {
    public:
        enum class EState : NSVostrane::u32
        {
            kDownload = 0, // the editor's content must be sent as a whole
            kNormal = 1,
        };

        // Stores n; the session is known.
        void SetSessionNumber(NSVostrane::u8 n)
        {
            fSession = n;
            fSessionVoid = false;
        }
        // Known and equal to n.
        bool IsSessionNumberOk(NSVostrane::u8 n) const { return !fSessionVoid && fSession == n; }
        // Its dump is confirmed and its session known.
        bool IsInStep() const { return fState == EState::kNormal && !fSessionVoid; }

        EState fState = EState::kNormal;
        NSVostrane::u8 fSession = 0;
        bool fSessionVoid = true;
        NSVostrane::u8 fLastLearnedController = kNoController;
    };

    enum class EEditorSync : NSVostrane::u32
    {
        kAnnounce = 0,  // a synchronisation must be announced
        kAnnounced = 1, // announced; waiting until everything is clean
        kInStep = 2,    // finished and announced
    };

    static constexpr NSVostrane::u8 kNoController = 120;

    // The slot's entry, or none for the slot none and a slot the model
    // lacks.
    CSlotData* FindSlot(TSlot slot);
    const CSlotData* FindSlot(TSlot slot) const;
    // The slot's entry, the instrument's for the slot none; none for a slot
    // the model lacks.
    CSlotData* FindSlotOrSynth(TSlot slot);
    const CSlotData* FindSlotOrSynth(TSlot slot) const;

    void BindAtConstruction();
    void BoostIdle(bool on);
    bool CleanDirtySynthData();
    bool SendPerformanceDownload();
    bool CleanDirtySlots();
    bool SendPatchDownload(TSlot slot, CPatch& patch);
    void SendAloneInCleanerBubble(std::unique_ptr<CMolecule> molecule);
    void SendAloneInUserBubble(std::unique_ptr<CMolecule> molecule);
    void SendPlayNote(bool release, NSVostrane::u8 note);
    void RoutePatchBubble(CBubble& bubble, EForceSetupPreference preference);
    // Sends through the bubble port's user or real-time queue: overflow
    // passes on (not for real time), any other failure marks the port fatal.
    void SendUserQueue(CBubble const& bubble) const;
    void SendRealTimeQueue(CBubble const& bubble) const;
    void StampSlotSession(CBubble& bubble) const;
    void ForceSetup() const;

    bool fIdleBoosted = false;
    EEditorSync fEditorSync = EEditorSync::kAnnounce;
    CPerformance* fPerformance = nullptr;
    std::vector<CSlotData> fSlots;
    CSlotData fSynthSlot;
    std::unique_ptr<CSynthFlashBanks> fFlash;
    NSVostrane::u8 fNumberOfSlots = 0;
    CSynthMap fSettings;
    bool fSettingsNeeded = true;
    NSVostrane::u32 fSettingsTimeStamp = 0;
    CCurrentVoiceInfo fVoices;
    bool fVoicesNeeded = true;
    CSysClockInfo fClock;
    bool fClockNeeded = true;
    bool fMidiLearnNeeded = true;
    NSVostrane::u8 fPortNumber = 0;
    CSynthPort* fPort = nullptr;
    std::unique_ptr<CBubblePort> fBubblePort;
    CVirtualKeyboardNote fKeyboard;
};
