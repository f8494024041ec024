#include "tests/portable/Port/synth/SynthPortHarness.h"

#include "messages/synth/CMSynthDataDump.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CKorvet.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/CVelorixQ5.h"
#include "portable/Port/CVelorixQ5V.h"
#include "portable/Utility/XMHostMidi.h"
#include "usb/XUSBError.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

using EStatus = CSynthPort::EStatus;
using ESynthModel = CSynthPort::ESynthModel;

namespace
{
using TBytes = std::vector<unsigned char>;

class SynthPort : public CSynthPortHarness
{
protected:
    // The session byte of a message for the instrument as a whole.
    static constexpr std::uint8_t kVoid = 0x40;
    // The instrument's request for the start of a synchronisation: the
    // first request of a new synth object.
    static inline const TBytes kAnnounce = {0x7D, 0x01};

    // The instrument answers nothing from now on.
    void Silence()
    {
        fSim.SetResponder([](const NSSim::SHostFrame&) { return std::vector<std::uint8_t>{}; });
    }

    // The probe messages the synth object took, in order.
    static const std::vector<TBytes>& Probed() { return CProbeMolecule::gReceived; }

    // The model whose class the synth object is; kUnknown for another one.
    static ESynthModel ModelOf(const CSynth& synth)
    {
        const std::type_index type(typeid(synth));
        if (type == typeid(CVelorixQ5))
            return ESynthModel::kVelorixQ5;
        if (type == typeid(CVelorixQ5V))
            return ESynthModel::kVelorixQ5V;
        if (type == typeid(CKorvet))
            return ESynthModel::kKorvet;
        return ESynthModel::kUnknown;
    }

    // The editor's port manager, published, beside the harness's USB layer
    // and before the instrument is plugged in. Its own USB layer is made on
    // a service without devices, so that it never reports the instrument and
    // makes no port of its own; the harness's layer is made again after it
    // and so stays CUSBManager::gManager, the layer the ports open on. The
    // manager clears gManager when it goes.
    std::unique_ptr<CPortManager> StartPortManager()
    {
        fManager.reset();
        CUSBManager::InstallServiceMaker(
            [](std::uint16_t, std::uint16_t)
            { return std::make_unique<NSPlatform::CFakeUsbService>(); });
        auto manager = std::make_unique<CPortManager>();
        CPortManager::gManager = manager.get();
        StartUSB();
        return manager;
    }

    // The focus on slot C of port 0, and every update action handled: the
    // manager's focus answers change again only when it is told something.
    static void SetFocusAndHandleUpdates(CPortManager& manager)
    {
        manager.SetFocusedSlot(CPortManager::TPortNumber(0), CPortManager::TSlotNumber(2));
        for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
            manager.SlotFocusUpdateActionDone(CPortManager::TPortNumber(n));
    }

    // The manager's slot focus update action of ports 0..3, one digit each.
    static std::string UpdateActions(const CPortManager& manager)
    {
        std::string actions;
        for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
            actions += static_cast<char>(
                '0' + manager.GetSlotFocusUpdateAction(CPortManager::TPortNumber(n)));
        return actions;
    }

    static constexpr unsigned char kNoPort = CPortManager::TPortNumberOrNone::kNone;
};
} // namespace

TEST_F(SynthPort, VersionRecordsAreAcceptedOrRefused)
{
    struct
    {
        const char* name;
        std::uint8_t family;
        std::uint8_t variant;
        std::uint8_t mode;
        std::uint16_t protocol;
        std::size_t length; // record bytes sent
        bool unasked;       // sent before the port asks (a sim in boot mode takes every frame)
        EStatus status;
        const char* text;
        ESynthModel made; // kUnknown: no synth object
    } const cases[] = {
        {"variant 0", 10, 0, 0, 18, 64, false, EStatus::kInUse, "Q5-37 V1.05",
         ESynthModel::kVelorixQ5},
        {"variant 1", 10, 1, 0, 18, 64, false, EStatus::kInUse, "Q5-61 V1.05",
         ESynthModel::kVelorixQ5V},
        {"variant 3", 10, 3, 0, 18, 64, false, EStatus::kInUse, "Q5 Korvet V1.05",
         ESynthModel::kKorvet},
        {"variant 2 (model 7)", 10, 2, 0, 18, 64, false, EStatus::kVersionMismatch,
         "Version mismatch (Q5 Stallo V1.05)", ESynthModel::kUnknown},
        {"variant 4 (model 4)", 10, 4, 0, 18, 64, false, EStatus::kVersionMismatch,
         "Version mismatch (Turvik V1.05)", ESynthModel::kUnknown},
        {"protocol 17", 10, 0, 0, 17, 64, false, EStatus::kVersionMismatch,
         "Version mismatch (Q5-37 V1.05)", ESynthModel::kUnknown},
        {"update mode", 10, 0, 1, 18, 64, true, EStatus::kNotNormalMode, "Not normal",
         ESynthModel::kUnknown},
        {"test mode", 10, 3, 2, 18, 64, false, EStatus::kNotNormalMode, "Not normal",
         ESynthModel::kUnknown},
        {"mode 7", 10, 0, 7, 18, 64, false, EStatus::kNotNormalMode, "Not normal",
         ESynthModel::kUnknown},
        {"family 9", 9, 0, 0, 18, 64, false, EStatus::kUnknownInstrument, "Unknown instrument",
         ESynthModel::kUnknown},
        {"variant 5", 10, 5, 0, 18, 64, false, EStatus::kUnknownInstrument, "Unknown instrument",
         ESynthModel::kUnknown},
        {"cut to 9 bytes", 10, 0, 0, 18, 9, false, EStatus::kUnknownInstrument,
         "Unknown instrument", ESynthModel::kUnknown},
        {"the type byte alone", 10, 0, 0, 18, 1, false, EStatus::kUnknownInstrument,
         "Unknown instrument", ESynthModel::kUnknown},
        {"cut to 10 bytes", 10, 0, 0, 18, 10, false, EStatus::kInUse, "Q5-37 V1.05",
         ESynthModel::kVelorixQ5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        NSSim::SVersionRecord record;
        record.fFamily = c.family;
        record.fVariant = c.variant;
        record.fMode = c.mode;
        record.fProtocol = c.protocol;
        record.fOsVersion = 105;
        record.fBuild = 33;

        const std::size_t caseStart = fSim.GetFrames().size();
        CSynthPortUSB& port = Plug();
        EXPECT_EQ(port.GetStatus(), EStatus::kUnidentified);
        EXPECT_EQ(port.GetInfoString(), "Connecting");
        if (c.unasked)
        {
            fSim.Send(NSSim::MakeVersionMessage(record, c.length));
        }
        else
        {
            fSim.SetVersionRecord(record, c.length);
            const std::size_t framesBefore = fSim.GetFrames().size();
            port.Idle();
            ASSERT_EQ(fSim.GetFrames().size(), framesBefore + 1);
            EXPECT_TRUE(fSim.GetFrames().back().fVersionRequest);
            EXPECT_EQ(port.GetStatus(), EStatus::kUnidentified);
        }
        Turn();

        EXPECT_EQ(port.GetStatus(), c.status);
        EXPECT_EQ(port.GetInfoString(), c.text);
        EXPECT_EQ(port.IsInErrorMode(), c.status != EStatus::kInUse);
        EXPECT_EQ(port.HasSynth(), c.made != ESynthModel::kUnknown);
        EXPECT_TRUE(port.GetErrorDetail().empty());
        if (c.made != ESynthModel::kUnknown)
        {
            const CSynth* synth = port.GetSynth();
            ASSERT_NE(synth, nullptr);
            EXPECT_EQ(ModelOf(*synth), c.made);
            EXPECT_EQ(synth->GetPortNumber(), port.GetPortNumber().fValue);
            EXPECT_EQ(synth->GetNumberOfSlots(), 4);
            EXPECT_EQ(synth->GetFlashData(EFlashFileType::kPatch)->GetNumberOfBanks(), 32);
            EXPECT_EQ(synth->GetFlashData(EFlashFileType::kPerformance)->GetNumberOfBanks(), 8);
            // The same turn let the new synth object send its first request.
            EXPECT_EQ(fSim.GetFrames().back().fData, kAnnounce);
            // Bytes that did not arrive read as 0.
            EXPECT_EQ(port.GetSynthInfo().fBuild, c.length >= 34 ? 33 : 0);
        }
        else
        {
            // No synth object: nothing but version requests went out.
            const auto frames = fSim.GetFrames();
            for (std::size_t i = caseStart; i < frames.size(); ++i)
                EXPECT_TRUE(frames[i].fVersionRequest);
        }
        Unplug();
        EXPECT_EQ(Port(), nullptr);
        fSim.SetVersionRecord(NSSim::SVersionRecord{});
    }
}

TEST_F(SynthPort, TheSynthsNameReplacesTheStatusText)
{
    CSynthPortUSB& port = Identify();
    EXPECT_EQ(port.GetInfoString(), "Q5-37 V1.30");
    // The instrument's settings arrive, with its name.
    CSynthMap settings;
    settings.SetName("Stage left");
    fSim.Send(Initiated(Written(CMSynthDataDump(settings)), 4, kVoid));
    Turn();
    EXPECT_EQ(port.GetInfoString(), "Stage left");
}

TEST_F(SynthPort, ARecordWithAnotherIdentityEndsAPortInUse)
{
    CSynthPortUSB& port = Identify();
    ASSERT_EQ(port.GetStatus(), EStatus::kInUse);
    const CSynth* synth = port.GetSynth();
    CPerformance* performance = synth->GetPerformance();
    ASSERT_NE(performance, nullptr);
    NSSim::SVersionRecord record;
    fSim.Send(NSSim::MakeVersionMessage(record));
    Turn();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
    EXPECT_EQ(port.GetSynth(), synth);

    // The mode is not part of the identity.
    record.fMode = 1;
    fSim.Send(NSSim::MakeVersionMessage(record));
    Turn();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);

    record.fBuild = 8;
    fSim.Send(NSSim::MakeVersionMessage(record));
    Turn();
    EXPECT_EQ(port.GetStatus(), EStatus::kOtherInstrument);
    EXPECT_EQ(port.GetInfoString(), "Another synth");
    EXPECT_TRUE(port.IsInErrorMode());
    EXPECT_FALSE(port.HasSynth());
    // The synth object was disposed of: its performance is bound to none.
    EXPECT_EQ(performance->GetSynth(), nullptr);
}

TEST_F(SynthPort, NoVersionRecordWithinTenSecondsEndsThePortAndAReplugStartsOver)
{
    CSynthPortUSB& port = Plug();
    // The interrupt pipe stalls: the record never reaches the port.
    fSim.StallNextInterruptRead();
    port.Idle();
    ASSERT_TRUE(port.IsWaiting());
    Advance(10000);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kUnidentified);
    Advance(1);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kNoAnswer);
    EXPECT_TRUE(port.IsInErrorMode());
    // What the manager's stop alert shows: the status text, no detail.
    EXPECT_EQ(port.GetInfoString(), "No answer");
    EXPECT_TRUE(port.GetErrorDetail().empty());
    EXPECT_EQ(fSim.GetFrames().size(), 1u);
    EXPECT_FALSE(port.HasSynth());

    // The manager destroys the ended port; the instrument is plugged in again.
    fOwner.fPorts[0].reset();
    Unplug();
    CSynthPortUSB& fresh = Identify();
    EXPECT_EQ(fresh.GetStatus(), EStatus::kInUse);
    EXPECT_TRUE(fresh.HasSynth());
}

TEST_F(SynthPort, AnAnswerWithinTenSecondsKeepsThePortAndNoneEndsIt)
{
    Silence();
    // The synth object sends its first request as it is made.
    CSynthPortUSB& port = Identify();
    ASSERT_TRUE(port.IsWaiting());
    ASSERT_EQ(fSim.GetFrames().back().fData, kAnnounce);
    const std::size_t frames = fSim.GetFrames().size();

    Advance(9900);
    port.Idle();
    fSim.Send(Answer({0x7F}));
    Turn();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
    // The answer was taken as the request's: the same turn let the synth
    // send its next request.
    EXPECT_EQ(fSim.GetFrames().size(), frames + 1);
    EXPECT_TRUE(port.IsWaiting());

    Advance(10000);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
    Advance(1);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kNoAnswer);
    EXPECT_FALSE(port.HasSynth());
    // No resend is made.
    EXPECT_EQ(fSim.GetFrames().size(), frames + 1);
}

TEST_F(SynthPort, MessagesWhileWaitingMoveTheDeadline)
{
    Silence();
    CSynthPortUSB& port = Identify();
    ASSERT_TRUE(port.IsWaiting());

    Advance(6000);
    fSim.Send(Initiated(Probe(), 4, kVoid));
    Turn();
    EXPECT_EQ(Probed().size(), 1u);
    EXPECT_TRUE(port.IsWaiting());
    Advance(10000);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
    Advance(1);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kNoAnswer);
}

TEST_F(SynthPort, ATurnTakesMessagesFor500MsAndLeavesTheRestQueued)
{
    Silence();
    CSynthPortUSB& port = Identify();
    // Each message takes 200 ms to handle.
    CProbeMolecule::gAction = [this] { Advance(200); };
    for (unsigned char i = 0; i < 5; ++i)
        fSim.Send(Initiated(Probe({i}), 4, kVoid));
    Turn();
    // Taken at 0, 200 and 400 ms; at 600 ms the turn is over.
    ASSERT_EQ(Probed().size(), 3u);
    port.Idle();
    ASSERT_EQ(Probed().size(), 5u);
    for (unsigned char i = 0; i < 5; ++i)
        EXPECT_EQ(Probed()[i], TBytes{i});
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
}

TEST_F(SynthPort, FailuresWhileHandlingAMessageEndThePortWithTheirStatus)
{
    // The answer to the synth object's first request fails as it is
    // handled: the instrument's exception message, or a probe whose handling
    // throws.
    struct
    {
        const char* name;
        TBytes answer;
        std::function<void()> fail;
        EStatus status;
        const char* text;
        const char* detail;
    } const cases[] = {
        {"the instrument's exception message",
         {0x7E, 0x05},
         nullptr,
         EStatus::kSynthError,
         "Synth error",
         "Stream execute error. Synth may be corrupted. Please turn it off and on."},
        {"an editor exception", Probe({1}), [] { throw XDrovakBase("Bad molecule"); },
         EStatus::kEditorError, "Editor error", "Bad molecule"},
        {"a USB error", Probe({1}), [] { throw XUSBError("gone"); }, EStatus::kNoAnswer,
         "No answer", ""},
        {"anything else", Probe({1}), [] { throw std::runtime_error("other"); }, EStatus::kFatal,
         "Fatal", ""},
    };
    Silence();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSynthPortUSB& port = Identify();
        ASSERT_EQ(port.GetStatus(), EStatus::kInUse);
        ASSERT_TRUE(port.IsWaiting());
        CProbeMolecule::gReceived.clear();
        CProbeMolecule::gAction = c.fail;
        fSim.Send(Answer(c.answer));
        fSim.Send(Initiated(Probe({2}), 4, kVoid));
        Turn();
        EXPECT_EQ(port.GetStatus(), c.status);
        EXPECT_EQ(port.GetInfoString(), c.text);
        EXPECT_EQ(port.GetErrorDetail(), c.detail);
        EXPECT_FALSE(port.HasSynth());
        // The queue was flushed: the second message never reached a synth.
        EXPECT_EQ(Probed(), c.fail ? std::vector<TBytes>{{1}} : std::vector<TBytes>{});
        fOwner.fPorts[0].reset();
        Unplug();
    }
}

TEST_F(SynthPort, FailuresWhileSendingEndThePortButADeadDeviceWaitsForTheTimeOut)
{
    // The version request cannot be written.
    CSynthPortUSB& unidentified = Plug();
    fSim.FailNextWrite();
    unidentified.Idle();
    EXPECT_EQ(unidentified.GetStatus(), EStatus::kFatal);
    fOwner.fPorts[0].reset();
    Unplug();

    // The synth object's first request is a user message, the next one a
    // cleaner message; the write of one of them fails.
    struct
    {
        const char* name;
        bool userMessage;
        EStatus status;
    } const cases[] = {
        // The failure passes out of the synth's clean-up: the device is
        // dead, and the request time-out will end the port.
        {"a cleaner message", false, EStatus::kInUse},
        // The synth marks the port fatal: its next turn ends it.
        {"a user message", true, EStatus::kFatal},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSynthPortUSB& port = Plug();
        port.Idle();
        if (c.userMessage)
            fSim.FailNextWrite();
        Turn();
        ASSERT_TRUE(port.HasSynth());
        if (!c.userMessage)
        {
            // The first request's answer has come.
            Settle();
            fSim.FailNextWrite();
        }
        port.Idle();
        EXPECT_EQ(port.GetStatus(), c.status);
        fOwner.fPorts[0].reset();
        Unplug();
    }
}

TEST_F(SynthPort, ARingFloodEndsThePort)
{
    CSynthPortUSB& port = Identify();
    // Five messages of 60,000 bytes do not fit the 256 KiB ring.
    for (int i = 0; i < 5; ++i)
        fSim.Send(Initiated(Probe(TBytes(59999, static_cast<unsigned char>(i))), 4, kVoid));
    Turn();
    EXPECT_EQ(port.GetStatus(), EStatus::kFatal);
    EXPECT_EQ(port.GetInfoString(), "Fatal");
    EXPECT_TRUE(Probed().empty());
}

TEST_F(SynthPort, BulkDataThatNeverComesEndsThePort)
{
    CSynthPortUSB& port = Identify();
    const std::uint64_t start = NowMs();
    fSim.DelayBulkData(10);
    fSim.Send(Initiated(TBytes(100, 0x11)));
    Settle();
    // The read gave up after 5,000 ms of one-second reads.
    EXPECT_EQ(NowMs() - start, 5000u);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kFatal);
}

TEST_F(SynthPort, AStalledInterruptPipeInUseEndsThePortAtTheTimeOut)
{
    CSynthPortUSB& port = Plug();
    port.Idle();
    Settle();
    fSim.StallNextInterruptRead();
    // The version record is taken; the synth object sends its first request,
    // whose answer never reaches the port.
    port.Idle();
    ASSERT_TRUE(port.HasSynth());
    ASSERT_TRUE(port.IsWaiting());
    Advance(10001);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kNoAnswer);
    // No answer was taken: the synth object sent nothing after its first
    // request.
    ASSERT_EQ(fSim.GetFrames().size(), 2u);
    EXPECT_EQ(fSim.GetFrames().back().fData, kAnnounce);
}

TEST_F(SynthPort, AMessageWithABadCrcIsDroppedAndThePortGoesOn)
{
    CSynthPortUSB& port = Identify();
    fSim.CorruptNextCrc();
    fSim.Send(Initiated(Probe({1}), 4, kVoid));
    fSim.Send(Initiated(Probe({2}), 4, kVoid));
    Turn();
    EXPECT_EQ(Probed(), std::vector<TBytes>{{2}});
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
}

TEST_F(SynthPort, TheFatalFlagEndsThePortAtItsNextTurn)
{
    CSynthPortUSB& port = Identify();
    CPerformance* performance = port.GetSynth()->GetPerformance();
    ASSERT_NE(performance, nullptr);
    port.FatalExceptionHandler();
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
    port.Idle();
    EXPECT_EQ(port.GetStatus(), EStatus::kFatal);
    // The synth object was disposed of: its performance is bound to none.
    EXPECT_FALSE(port.HasSynth());
    EXPECT_EQ(performance->GetSynth(), nullptr);
}

TEST_F(SynthPort, ANestedIdleOfTheSamePortDoesNothing)
{
    CSynthPortUSB& port = Identify();
    bool wasInIdle = false;
    CProbeMolecule::gAction = [&]
    {
        wasInIdle = port.IsInIdle();
        // An alert's modal loop would run the manager's idle here.
        port.Idle();
    };
    fSim.Send(Initiated(Probe({1}), 4, kVoid));
    fSim.Send(Initiated(Probe({2}), 4, kVoid));
    Turn();
    EXPECT_TRUE(wasInIdle);
    EXPECT_FALSE(port.IsInIdle());
    // Both messages were handled by the outer turn, one at a time.
    EXPECT_EQ(Probed(), (std::vector<TBytes>{{1}, {2}}));
}

TEST_F(SynthPort, BlinkMessagesOfAnAcceptedSlotSkipTheQueue)
{
    // Only the blink messages below come into the queue.
    Silence();
    CSynthPortUSB& port = Identify();
    const CSynthPort::TSlot slotB(1);
    const TBytes meter = Initiated({0x3A, 0x00, 0x34, 0x12}, 1);

    // Before the slot's loads are reported the message waits in the queue,
    // and is dropped there while the slot still does not take blinks.
    fSim.Send(meter);
    Settle();
    EXPECT_EQ(port.GetLedBlinkData(slotB).GetMultiLed(0), CLedBlinkData::kInvalidValue);
    port.Idle();
    EXPECT_EQ(port.GetLedBlinkData(slotB).GetMultiLed(0), CLedBlinkData::kInvalidValue);

    // Queued before, accepted when the turn comes: applied on the main thread.
    fSim.Send(meter);
    Settle();
    port.SetBlinkAccepted(slotB, true);
    port.Idle();
    EXPECT_EQ(port.GetLedBlinkData(slotB).GetMultiLed(0), 0x1234);

    // Accepted: applied on the receive task at once, never queued.
    fSim.Send(Initiated({0x3A, 0x01, 0x78, 0x56}, 1));
    Settle();
    EXPECT_EQ(port.GetLedBlinkData(slotB).GetMultiLed(1), 0x5678);
    EXPECT_FALSE(Port()->HasQueued());

    // Slot bits 4..7 pick no store.
    fSim.Send(Initiated({0x39, 0x00, 0xFF}, 5));
    Turn();
    for (unsigned char slot = 0; slot < 4; ++slot)
        EXPECT_EQ(port.GetLedBlinkData(CSynthPort::TSlot(slot)).GetDualLed(0), 0xFF);
    EXPECT_EQ(port.GetStatus(), EStatus::kInUse);
}

TEST_F(SynthPort, WithoutASynthNoSlotTakesBlinks)
{
    CSynthPortUSB& port = Plug();
    port.SetBlinkAccepted(CSynthPort::TSlot(0), true);
    EXPECT_FALSE(port.IsBlinkAccepted(CSynthPort::TSlot(0)));

    port.Idle();
    Turn();
    ASSERT_TRUE(port.HasSynth());
    port.SetBlinkAccepted(CSynthPort::TSlot(0), true);
    EXPECT_TRUE(port.IsBlinkAccepted(CSynthPort::TSlot(0)));
    port.FatalExceptionHandler();
    port.Idle();
    EXPECT_FALSE(port.HasSynth());
    EXPECT_FALSE(port.IsBlinkAccepted(CSynthPort::TSlot(0)));
}

TEST_F(SynthPort, APortThatLosesItsSynthTellsTheManager)
{
    const std::unique_ptr<CPortManager> manager = StartPortManager();
    SetFocusAndHandleUpdates(*manager);
    CSynthPortUSB& port = Identify();
    // A port that gains its synth tells the manager nothing.
    EXPECT_EQ(manager->GetFocusedPort().fValue, 0);
    EXPECT_EQ(UpdateActions(*manager), "0000");

    // The manager is told (DefocusPort): no other port has a synth to take
    // the focus, so the focus is removed, every port's update flag is set
    // and the user interface as a whole must choose again.
    port.FatalExceptionHandler();
    port.Idle();
    EXPECT_FALSE(port.HasSynth());
    EXPECT_EQ(manager->GetFocusedPort().fValue, kNoPort);
    EXPECT_EQ(UpdateActions(*manager), "1111");

    // A port that has no synth any more tells nothing when it goes.
    SetFocusAndHandleUpdates(*manager);
    fOwner.fPorts[0].reset();
    EXPECT_EQ(manager->GetFocusedPort().fValue, 0);
    EXPECT_EQ(UpdateActions(*manager), "0000");

    // Destroying a port in use disposes of its synth the same way.
    Unplug();
    Identify();
    EXPECT_EQ(manager->GetFocusedPort().fValue, 0);
    EXPECT_EQ(UpdateActions(*manager), "0000");
    fOwner.fPorts[0].reset();
    EXPECT_EQ(manager->GetFocusedPort().fValue, kNoPort);
    EXPECT_EQ(UpdateActions(*manager), "1111");
}

TEST_F(SynthPort, TheFlashQueriesAnswerTheSynthsObjects)
{
    CSynthPortUSB& port = Plug();
    EXPECT_EQ(port.GetFlashData(EFlashFileType::kPatch), nullptr);
    EXPECT_EQ(port.GetFlashData(EFlashFileType::kPerformance), nullptr);
    EXPECT_EQ(port.GetFlashDumper(), nullptr);

    port.Idle();
    Turn();
    ASSERT_TRUE(port.HasSynth());
    const CSynth& synth = *port.GetSynth();
    CFlashData* patches = port.GetFlashData(EFlashFileType::kPatch);
    ASSERT_NE(patches, nullptr);
    EXPECT_EQ(patches, synth.GetFlashData(EFlashFileType::kPatch));
    EXPECT_EQ(patches->GetFileType(), EFlashFileType::kPatch);
    CFlashData* performances = port.GetFlashData(EFlashFileType::kPerformance);
    ASSERT_NE(performances, nullptr);
    EXPECT_NE(performances, patches);
    EXPECT_EQ(performances->GetFileType(), EFlashFileType::kPerformance);
    EXPECT_EQ(port.GetFlashDumper(), synth.GetFlashDumper());
}
