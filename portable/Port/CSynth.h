#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Port/CSynthPort.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <memory>
#include <string>

class CBubble;
class CFlashData;
class CFlashDumper;
class CInputMessage;
class CMFlashCommandResult;
class CMFlashDataDump;
class CMFlashDeleteDump;
class CMFlashDeleteRangeDump;
class CMFlashDumpMarker;
class CMFlashDumpRawData;
class CPerformance;
class CSynthMap;

// One connected instrument as the editor sees it: its slots, its performance
// and the queues of requests its port sends. Declared here are the operations
// the documents call. Main thread only.
class CSynth
{
public:
    CSynth() = default;
    CSynth(CSynth const&) = delete;
    CSynth& operator=(CSynth const&) = delete;

    // Stamps the bubble with the performance's session number and queues it as
    // a cleaner request (a request for data the editor does not know yet).
    // XMStreamOverflow is passed on; any other failure ends the port.
    void SendPerformanceCleanerBubble(CBubble& bubble);

    // ---- What the synth port calls

    // The synth object of a model, made for the port that owns it: the
    // model's class with its numbers of slots, patch banks and performance
    // banks. None for a model without a class (0 and 7). Whatever the
    // construction throws passes on.
    static std::unique_ptr<CSynth> CreateForModel(CSynthPort& port, CSynthPort::ESynthModel model);
    virtual ~CSynth();

    // 1 or 4.
    unsigned char GetNumberOfSlots() const;
    // The instrument's settings have arrived; its name is theirs.
    bool IsSynthNameAvailable() const;
    std::string GetSynthName() const;

    // After a version record: sends what the bubble port holds.
    void SendPendingMessages();
    // The answer to the outstanding request, or a message the instrument
    // sent on its own, parsed and routed. XMHostMidi for an exception
    // message from the instrument; the parser's and the molecules' failures
    // pass on.
    void HandleRequestedData(const CInputMessage& message);
    void HandleSynthInitiatedData(const CInputMessage& message);
    // Sends the next request that brings the editor and the instrument into
    // step, if any; true when it sent one. Failures pass on.
    bool CleanDirtyData();
    // Sends the saved cleaner message again after a time-out; false when
    // there is none. Failures end the port (fatal flag).
    bool ReSendBubble();

    // ---- What the port manager calls

    // The slot's enable flag in the bound performance's header (false while
    // a change of that header is not yet confirmed).
    bool IsSlotEnabled(CSynthPort::TSlot slot) const;
    // The settings' performance-mode flag.
    bool IsInPerformanceMode() const;
    // A performance is bound and holds a patch in the slot, and its name.
    bool IsPatchConnected(CSynthPort::TSlot slot) const;
    std::string GetSlotPatchName(CSynthPort::TSlot slot) const;
    // The instrument's settings as last received, and when they arrived (ms
    // of CTimer::GetSystemMS; 0 before the first time).
    const CSynthMap& GetSynthDataSystemInfo() const;
    NSVostrane::u32 GetSynthDataSystemInfoTimeStamp() const;
    // New settings go out as one synth data dump, and are taken locally,
    // unless the synth is locked or the message cannot be made: whether
    // they went.
    bool TrySendingSynthDataSystemInfo(const CSynthMap& settings);

    // ---- What a slot's patch asks of its synth (also IsInPerformanceMode,
    // IsSynthNameAvailable and GetSynthName above)
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    // The performance bound to the synth; a patch reaches its synth only
    // through it.
    CPerformance* GetPerformance() const;
    // The port number 0..3.
    NSVostrane::u8 GetPortNumber() const;
    // The bubble's slot names the patch. The user queue waits for the answer
    // (XMStreamOverflow passed on, any other failure ends the port); the
    // real-time queue sends at once (every failure ends the port); the
    // cleaner queue passes every failure on. The caller keeps the bubble.
    void SendPatchUserBubble(CBubble& bubble) const;
    void SendPatchRealTimeBubble(CBubble& bubble) const;
    void SendPatchCleanerBubble(CBubble& bubble) const;
    // The slot may not be edited now.
    bool IsSlotLocked(TSlot slot) const;
    // Resets the slot's LED blink data in the port (a DSP load report came).
    void FlushLedBlinkData(TSlot slot);
    // The slot's patch name, for the synth's performance.
    void SetSlotPatchName(TSlot slot, std::string const& name);

    // ---- What the performance asks of its synth
    // The synth lets go of the performance it held and takes this one:
    // download sends it to the instrument, otherwise the instrument's
    // performance is read into it.
    void ConnectPerformance(CPerformance* performance, bool download);
    // The synth forgets its performance; makeNew: it makes a new initial
    // performance for itself.
    void DisconnectPerformance(bool makeNew);
    // Marks the slot's patch to be sent to the instrument; the slot is
    // focused and enabled in the header.
    void DownloadPatch(TSlot slot);
    // The slot's content is read again from the instrument.
    void RequestEditorSyncLock(TSlot slot);
    // Stamps the bubble with the performance's session number and queues it
    // as a user request. XMStreamOverflow is passed on; any other failure
    // ends the port.
    void SendPerformanceUserBubble(CBubble& bubble);
    // The performance-wide state is not settled: its dump is not confirmed,
    // its session number is awaited or a user request is outstanding.
    bool IsGlobalSlotLocked() const;

    // ---- What the patch manager asks
    // The instrument's modulation wheels act on every slot: a new empty
    // patch sent to a slot takes the matching patch-settings value.
    bool HasGlobalModulationWheels() const;

    // ---- Flash banks: what the flash directories, the bank transfer worker
    // and the flash messages ask of their synth

    // A user bubble awaits the instrument's answers: no other may go now.
    bool IsSynthLocked() const;
    // Synth-level bubbles (no session: the void-session flag is set). The
    // user queue waits for the answer (XMStreamOverflow passed on, any other
    // failure ends the port); the cleaner queue passes every failure on. The
    // caller keeps the bubble.
    void SendUserBubble(CBubble& bubble);
    void SendCleanerBubble(CBubble& bubble);
    // The synth's directory of patches (type 0) or performances, and its bank
    // transfer worker; the synth owns them.
    CFlashData* GetFlashData(EFlashFileType type) const;
    CFlashDumper* GetFlashDumper() const;
    // Called by the received flash messages' UseOnSynth. The directory
    // messages go to the directory of their file type; the usage to the patch
    // directory; a command result by its origin to the directory of its file
    // type or to the bank transfer worker; raw data and dump markers to the
    // bank transfer worker (a marker by its kind). Their failures pass on.
    void HandleFlashDataDump(const CMFlashDataDump& dump);
    void HandleFlashDeleteDump(const CMFlashDeleteDump& dump);
    void HandleFlashDeleteRangeDump(const CMFlashDeleteRangeDump& dump);
    void HandleFlashUsageDump(NSVostrane::u16 usage);
    void HandleFlashCommandResult(const CMFlashCommandResult& result);
    void HandleFlashRawDataDump(const CMFlashDumpRawData& data);
    void HandleFlashDumpMarker(const CMFlashDumpMarker& marker);
};
