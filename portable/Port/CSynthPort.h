#pragma once

#include "Vostrane/Core/app/CTimer.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CMessageInput.h"
#include "portable/Port/EFlashFileType.h"
#include "portable/Utility/CRange.h"
#include "portable/Utility/RangeTags.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CFlashData;
class CFlashDumper;
class CInputMessage;
class COutputMessage;
class CSynth;
struct SVersionMessage;

// One connection to one instrument. Once per turn of the port manager's idle
// it takes received messages out of its queue (for at most
// kReceiveBudgetMS), identifies the instrument from its version record,
// makes the synth object of an accepted model and hands it the instrument's
// answers and messages, watches the one outstanding request, and lets the
// synth object send its next request whenever none is outstanding. Every
// failure ends the port's use with a status (IsInErrorMode) whose text the
// manager shows before it destroys the port. A transport (USB) supplies
// SendData and the receiving side.
//
// Threads: everything runs on the main thread, except FatalExceptionHandler
// (any thread) and what the transport's receive task does: it pushes into
// the receive queue and applies blink messages of an accepted slot through
// the port-owned atomics below, never touching the synth object.
//
// Re-entrancy: an alert's modal loop may run the manager's idle while this
// port's Idle runs. A nested Idle of the same port does nothing, and the
// manager neither serves nor deletes a port whose IsInIdle is true: it marks
// it, and the outermost pass destroys it.
class CSynthPort : protected CMessageInput
{
public:
    using TPortNumber = CRange<unsigned char, (unsigned char)0, 3, TagPortNumber>;
    using TPortType = CRange<unsigned char, (unsigned char)0, 3, TagPortType>;
    using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    enum class EStatus : std::uint8_t
    {
        kUnidentified = 1, // made; the instrument is not identified yet
        kAskingAgain = 2,  // kept for its text: an unanswered version request ends the port (7)
        kUnknownInstrument = 3, // another family, an unknown variant, or a cut record
        kVersionMismatch = 4,   // a model or protocol version that is not accepted
        kOtherInstrument = 5,   // another identity arrived while in use
        kEditorError = 6,       // an editor exception while a message was handled
        kNoAnswer = 7,          // a request went unanswered, or a USB error while receiving
        kNotNormalMode = 8,     // the instrument runs another mode than its normal one
        kMidiFatal = 9,         // the MIDI port's fatal flag
        kUnused = 10,           // never set
        kSynthError = 11,       // the instrument answered with an exception message
        kFatal = 12,            // the fatal flag, or an unexpected exception
        kInUse = 13,            // the synth object exists
    };

    enum class ESynthModel : std::uint8_t
    {
        kUnknown = 0,
        kVelorix = 1,
        kVelorixStallo = 2,
        kMinnel = 3,
        kTurvik = 4,
        kVelorixQ5 = 5,
        kVelorixQ5V = 6,
        kVelorixQ5Stallo = 7,
        kKorvet = 8,
    };

    // Command bytes that classify a received message (its first data byte).
    static constexpr std::uint8_t kMesAck = 0x7F;
    static constexpr std::uint8_t kMesException = 0x7E;
    static constexpr std::uint8_t kMesBlinkDualBit = CLedBlinkData::kBlinkDualCommand;
    static constexpr std::uint8_t kMesBlinkMultiBit = CLedBlinkData::kBlinkMultiCommand;
    static constexpr std::uint8_t kMesPatchRelease = 0x38;
    static constexpr std::uint8_t kMesPerformanceRelease = 0x1F;

    // Resends allowed after a request time-out while in use.
    static constexpr int kErrorRetry = 0;
    // Time spent on received messages per Idle, in ms; the deadline is
    // tested before each message.
    static constexpr NSVostrane::s32 kReceiveBudgetMS = 500;
    // While a patch is fetched, the longest its arriving records wait for
    // the set-up pass that shows them: one display frame.
    static constexpr NSVostrane::s32 kFetchSetupMS = 16;
    static constexpr std::size_t kSlotCount = CLedBlinkData::kSlotStores;

    // The request time (set when a request goes out) and the last receive
    // time (set when a message arrives), in ms of CTimer::GetSystemMS.
    class CTimeoutManager
    {
    public:
        enum class EAction
        {
            kNothing,
            kTimeOut,
            kCleanUp,
        };

        static constexpr NSVostrane::s32 kRequestResponseTimeout = 10000;
        static constexpr NSVostrane::s32 kCleanUpTimeout = 0;
        static constexpr NSVostrane::s32 kSafeConnectionTimeout = 2000; // unused

        void SendingRequestMessage(NSVostrane::TMilliSecond now) { fRequestTime = now; }
        void ReceivedResponse(NSVostrane::TMilliSecond now) { fLastReceiveTime = now; }
        // Waiting: a time-out once more than kRequestResponseTimeout ms have
        // passed since the later of the two times. Not waiting: clean-up once
        // kCleanUpTimeout ms have passed since the last receive.
        EAction SuggestAction(bool waiting, NSVostrane::TMilliSecond now) const;

    private:
        NSVostrane::TMilliSecond fRequestTime = 0;
        NSVostrane::TMilliSecond fLastReceiveTime = 0;
    };

    // The identity of the instrument from its last version record.
    class CSynthInfo
    {
    public:
        static constexpr std::uint32_t kModeNormal = 0;
        static constexpr std::uint32_t kModeUpdate = 1;
        static constexpr std::uint32_t kModeOther = 2;

        CSynthInfo() = default;
        // Family 10: the model by the variant (0..4 give 5, 6, 7, 8, 4; any
        // other variant 0) and the mode by the mode byte (above 1: 2).
        // Another family: model 0, mode 2, every version field 0.
        explicit CSynthInfo(const SVersionMessage& record);

        bool IsNormalMode() const { return fMode == kModeNormal; }
        bool IsUpdateMode() const { return fMode == kModeUpdate; }
        // OS version, build, protocol, word 4 and dword 26 all equal.
        bool Same(const CSynthInfo& other) const;

        bool fRequestNeeded = true; // the version record must be asked for
        ESynthModel fModel = ESynthModel::kUnknown;
        std::uint32_t fMode = kModeOther;
        std::uint16_t fOsVersion = 0;
        std::uint16_t fBuild = 0;
        std::uint16_t fProtocol = 0;
        std::uint16_t fWord4 = 0;
        std::uint32_t fDword26 = 0;
    };

    // A one-byte outgoing record, 0 when made. No transport sends it.
    class COutData
    {
    public:
        std::uint8_t fData = 0;
    };

    // The two version bytes a version request carries on a transport that
    // sends them (USB's request has no data): the application's major
    // version, and its minor version x 10 + revision, each kept to its low
    // byte. 0 until InitializeStaticData has found the application.
    static std::uint8_t gResVersionRequestMajor;
    static std::uint8_t gResVersionRequestMinor;

    // Main thread, from every constructor: fills the version request bytes
    // the first time an application exists, and keeps them from then on.
    // The model strings are not kept: GetModelString reads them from the
    // string resources when a status text needs one.
    static void InitializeStaticData();

    // Model 5, 6 or 8, protocol 18 and the normal mode.
    static bool IsSynthAccepted(const CSynthInfo& info);
    static constexpr std::uint16_t kAcceptedProtocol = 18;

    // Status 1, no synth object, the version record needed.
    CSynthPort(TPortNumber port, TPortType type);
    // Disposes of the synth object.
    virtual ~CSynthPort();
    CSynthPort(const CSynthPort&) = delete;
    CSynthPort& operator=(const CSynthPort&) = delete;

    // Main thread, once per turn of the manager: the fatal flag, the
    // received messages (kReceiveBudgetMS at most), then the request
    // time-out or the next request. Nothing escapes; failures become
    // statuses. Does nothing when called again while it runs.
    virtual void Idle();
    bool IsInIdle() const { return fInIdle; }

    // Main thread: writes the message to the instrument. The transport's
    // answer (0 sent, or the code for a device that is gone); its
    // exceptions pass to the caller.
    virtual NSVostrane::s32 SendData(const COutputMessage& message) = 0;
    // SendData, then the answer is awaited (the request time starts).
    void SendMessage(const COutputMessage& message);
    // SendData only; nothing is awaited.
    void SendRealTimeMessage(const COutputMessage& message);
    // A request or version request is outstanding.
    bool IsWaiting() const { return fWaiting; }

    // Any thread: the next Idle ends the port with status 12.
    void FatalExceptionHandler() { fFatal.store(true); }

    bool HasSynth() const { return fSynth != nullptr; }
    CSynth* GetSynth() const { return fSynth.get(); }
    // The synth's flash directory of patches (type 0) or performances, and
    // its bank transfer worker; none without a synth object.
    CFlashData* GetFlashData(EFlashFileType type) const;
    CFlashDumper* GetFlashDumper() const;
    TPortNumber GetPortNumber() const { return fPortNumber; }
    TPortType GetPortType() const { return fPortType; }
    EStatus GetStatus() const { return fStatus; }
    // Every status but 1, 2 and 13: the port's use has ended.
    bool IsInErrorMode() const;
    const CSynthInfo& GetSynthInfo() const { return fSynthInfo; }
    // The synth's name once its settings have arrived, else the status text.
    std::string GetInfoString() const;
    // The detail given with the error that ended the port (often empty).
    const std::string& GetErrorDetail() const { return fErrorDetail; }
    // The model string of the stored model, from the string resources
    // (their failures pass on).
    std::string GetModelString() const;
    static std::string GetModelString(ESynthModel model);

    // LED and meter states of one slot. The receive task writes them while
    // the main thread reads (see CLedBlinkData).
    const CLedBlinkData& GetLedBlinkData(TSlot slot) const;
    // Main thread: every LED of the slot 0 and changed, or unknown.
    void ZeroLedData(TSlot slot);
    void FlushLedData(TSlot slot);
    // Decodes a blink message into the store of its slot: nothing without a
    // synth object, or for a slot that is not below its number of slots.
    void InterruptHandleBlinkData(const CInputMessage& message);

    // Main thread: whether the slot takes blink messages (a synth object,
    // a patch connected in the slot, both its areas' loads reported). The
    // receive task applies such a slot's blink messages at once; another
    // slot's are queued and dropped on the main thread unless the slot has
    // been accepted meanwhile. Cleared for every slot while there is no
    // synth object.
    void SetBlinkAccepted(TSlot slot, bool accepted);
    bool IsBlinkAccepted(TSlot slot) const;

protected:
    // Where the receive task sends a blink message of this slot (0..7, the
    // frame's three slot bits). Reads only the port's atomics.
    enum class EBlinkRoute
    {
        kDrop,  // no synth object, or no such slot
        kApply, // the slot is accepted: applied at once
        kQueue, // handled on the main thread
    };
    EBlinkRoute GetBlinkRoute(std::uint8_t slot) const;
    // Receive task or main thread: decodes blink data into the slot's store;
    // a slot that is not below the synth's number of slots is left alone.
    void ApplyBlinkData(std::uint8_t slot, std::span<const unsigned char> data);

    // The status the fatal flag ends the port with at the next Idle.
    virtual EStatus GetFatalStatus() const { return EStatus::kFatal; }

    // Ends the port's use with that status (the synth object disposed of,
    // the queue flushed, nothing awaited) and marks the version record as
    // needed again. The detail is shown with the status text.
    void MajorError(EStatus status, const std::string& detail = std::string());

private:
    void HandleReceivedData();
    // The set-up pass the messages read in one go still owe: a full one
    // after a change the instrument made on its own, a tracked one after
    // answers to the editor's requests (each patch records what they
    // changed, or owes a full pass itself).
    enum class ESetupOwed
    {
        kNone,
        kTracked,
        kFull
    };
    void HandleMessage(const CInputMessage& message, ESetupOwed& owed);
    // The slots whose patch is being fetched (CSynth::GetFetchingSlots).
    unsigned FetchingSlots() const;
    // Runs the tracked set-up pass that answers owe, unless a patch is still
    // being fetched, none of those fetched before (fetchingBefore) has
    // become whole, and the last pass ran less than kFetchSetupMS ago: the
    // records of a patch on its way show at most once a frame, a whole patch
    // and every other answer at once.
    void RunOwedSetup(unsigned fetchingBefore);
    void CheckVersionMessage(const CInputMessage& message);
    void SendVersionRequest();
    void CleanDirtyData();
    bool ReSendBubble();
    void StartUsingPort();
    void StopUsingPort(EStatus status);
    void SetStatus(EStatus status);
    void SetInfoString();
    std::unique_ptr<CSynth> CreateSynth(ESynthModel model);
    void DisposeSynth();
    void OnTimeOut();

    std::atomic<bool> fFatal{false};
    std::array<CLedBlinkData, kSlotCount> fLedData;
    // The receive task's view of the synth object: its number of slots (0
    // without one) and which slots take blink messages.
    std::atomic<std::uint8_t> fBlinkSlotCount{0};
    std::array<std::atomic<bool>, kSlotCount> fBlinkAccepted{};
    std::string fErrorDetail;
    CTimeoutManager fTimeoutManager;
    bool fWaiting = false;
    // A tracked pass that answers owe (see RunOwedSetup), and when this
    // port's last set-up pass ran.
    bool fTrackedSetupOwed = false;
    NSVostrane::TMilliSecond fLastSetupMS = 0;
    std::uint16_t fRetryCount = 0;
    EStatus fStatus = EStatus::kUnidentified;
    std::unique_ptr<CSynth> fSynth;
    TPortNumber fPortNumber;
    TPortType fPortType;
    CSynthInfo fSynthInfo;
    std::string fInfoString;
    bool fInIdle = false;

    static bool gStaticDataReady;
};
