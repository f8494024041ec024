/*
 * Drives the USB manager from the test's thread against simulated instruments on a fake transport.
 * In the fixture's tests a device is plugged in, Idle passes the arrival to the owner, and the
 * owner opens the port from inside that callback. With an interrupt pipe, packets then reach the
 * port's receiver on a second thread, so tests wait for a packet or for the thread to block before
 * they look at results. Waits for a busy device or a silent read move a headless clock, which lets
 * tests check exact milliseconds without spending them. The service exists only once Make has
 * built the manager, so plugging in comes after Make.
 */
#include "usb/CUSBManager.h"
#include "usb/XUSBError.h"

#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "tests/sim/CSimInstrument.h"

#include <gtest/gtest.h>

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace NSPlatform;

namespace
{
using TPacket = std::array<unsigned char, 16>;

// A port's receiver. Records the packets; for a packet that announces a bulk
// message (type 1) it reads the message with a 5,000 ms deadline, as the
// synth port does. Packets arrive on the receive thread.
class CReceiver final : public CUSBPortCallbackInterface
{
public:
    signed char fPort = 0;
    bool fThrow = false; // every packet throws XUSBError

    void USBDataReceivedCallback(unsigned char* buffer, unsigned int length, bool deliver) override
    {
        // Copies a full 16 bytes whatever the length says, because the manager calls with length
        // 0.
        TPacket packet;
        std::copy(buffer, buffer + packet.size(), packet.begin());
        std::vector<unsigned char> bulk;
        std::string failure;
        if ((packet[0] & 3) == 1)
        {
            // The announcing packet carries the size with the high byte first: bytes 1 and 2 of
            // 0x01 and 0x02 give 258. This is the room offered to RxData; the second resize cuts
            // the buffer to what was really read.
            bulk.resize(packet[1] * 256 + packet[2]);
            try
            {
                bulk.resize(static_cast<std::size_t>(CUSBManager::gManager->RxData(
                    fPort, bulk.data(), static_cast<long>(bulk.size()), 5000)));
            }
            catch (const XUSBError& error)
            {
                // The error is kept as text and not passed on, so a failed bulk read still counts
                // as a received packet and the receive thread goes on. Only fThrow lets an error
                // out of here.
                failure = error.fMessage;
                bulk.clear();
            }
        }
        {
            // Taken only after the bulk read, which can block, so that a test asking for Packets
            // is not held up by it. The three lists grow together under the one lock, which keeps
            // their indices in step.
            std::lock_guard lock(fLock);
            fPackets.push_back(packet);
            fBulk.push_back(bulk);
            fFailures.push_back(failure);
            // Once one packet comes with other arguments this stays false, so a single check at
            // the end of a test covers all packets before it.
            fArgumentsAsCalled = fArgumentsAsCalled && length == 0 && deliver;
        }
        // Sent before the throw below, so a test can wait for the very packet whose handling
        // fails.
        fChanged.notify_all();
        if (fThrow)
            throw XUSBError("receiver");
    }

    // Waits until n packets came; what the nth brought over bulk, or failed.
    std::pair<std::vector<unsigned char>, std::string> WaitForPacket(std::size_t n)
    {
        // n counts from 1. There is no time limit, so ask only for a packet that has been sent.
        // The results are copied while the lock is held, since a later packet may make the lists
        // move their storage.
        std::unique_lock lock(fLock);
        fChanged.wait(lock, [&] { return fPackets.size() >= n; });
        return {fBulk[n - 1], fFailures[n - 1]};
    }
    std::vector<TPacket> Packets() const
    {
        std::lock_guard lock(fLock);
        return fPackets;
    }
    bool ArgumentsAsCalled() const
    {
        std::lock_guard lock(fLock);
        return fArgumentsAsCalled;
    }

private:
    mutable std::mutex fLock;
    std::condition_variable fChanged;
    std::vector<TPacket> fPackets;
    std::vector<std::vector<unsigned char>> fBulk;
    std::vector<std::string> fFailures;
    bool fArgumentsAsCalled = true;
};

// The manager's owner: opens each port as it is added, as the port manager
// does, and records what it hears.
class COwner final : public CUSBManagerCallbackInterface
{
public:
    // Has no lock: the tests read it on the same thread that calls Idle, from which the manager
    // reports to its owner.
    std::vector<std::string> fEvents;
    // Indexed by port, so a manager made with this owner can have at most four ports that open
    // here.
    std::array<CReceiver, 4> fReceivers;
    bool fOpen = true;

    void USBDeviceAddedCallback(signed char port) override
    {
        fEvents.push_back("added " + std::to_string(port));
        if (!fOpen)
            return;
        fReceivers[static_cast<std::size_t>(port)].fPort = port;
        try
        {
            CUSBManager::gManager->OpenPort(port, &fReceivers[static_cast<std::size_t>(port)]);
        }
        catch (const XUSBError& error)
        {
            fEvents.push_back("open failed: " + error.fMessage);
            // Passed on after it is recorded, so that the manager sees the failed open as it would
            // with a real owner.
            throw;
        }
    }
    void USBDeviceRemovedCallback(signed char port) override
    {
        fEvents.push_back("removed " + std::to_string(port));
    }
    void USBDeviceExceptionHandler(signed char port) override
    {
        fEvents.push_back("exception " + std::to_string(port));
    }
};

std::vector<std::uint8_t> LongMessage(std::size_t dataBytes)
{
    // Steps of 7 wrap at 256, so byte 36 is 252 and byte 37 is 3. Values repeat only after 256
    // bytes, which makes a lost or shifted byte show up in a comparison.
    std::vector<std::uint8_t> data(dataBytes);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    return NSSim::MakeMessage(0x01, 0x08, 3, data);
}

class CUSBManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated instrument's messages need the checksum table before a test builds the
        // first one.
        CRC_Init();
        CClock::Install(&fPlatformClock);
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t vendor, std::uint16_t product)
            {
                // Checks that the ids given to the manager's constructor reach the service maker
                // unchanged.
                EXPECT_EQ(vendor, kUsbInstrumentVendorId);
                EXPECT_EQ(product, 2);
                auto service = fTransportClock != nullptr
                                   ? std::make_unique<CFakeUsbService>(*fTransportClock)
                                   : std::make_unique<CFakeUsbService>();
                // A plain pointer for the tests; the service itself is handed over to the caller.
                // It must not be used after the manager is gone.
                fService = service.get();
                return service;
            });
    }
    void TearDown() override
    {
        // The manager goes first: its receive threads call into fOwner and the simulated
        // instruments, and its end must come while the clock is still installed. The maker holds
        // this fixture's address, so it is taken out as well.
        fManager.reset();
        CUSBManager::InstallServiceMaker(nullptr);
        CClock::Install(nullptr);
    }

    // Set fTransportClock before calling this, because the service is made during the manager's
    // construction and takes its clock then.
    void Make(CUSBManager::EInterruptPresence presence = CUSBManager::kHasInterrupt, int count = 4)
    {
        fManager =
            std::make_unique<CUSBManager>(fOwner, kUsbInstrumentVendorId, 2, presence, count);
        EXPECT_EQ(CUSBManager::gManager, fManager.get());
    }
    std::uint64_t NowMs() const { return fPlatformClock.Milliseconds(); }

    // The order of these members matters: fClock is built on fPlatformClock and both instruments
    // on fClock. The manager stands last so that it is destroyed before anything it refers to.
    CHeadlessClock fPlatformClock;
    CSimClock fClock{fPlatformClock};
    CSimInstrument fSim{fClock};
    CSimInstrument fOther{fClock};
    COwner fOwner;
    // The clock the fake service is made with; none: its own.
    CClock* fTransportClock = nullptr;
    CHeadlessClock fTransportTime; // a clock for it that the test reads
    CFakeUsbService* fService = nullptr;
    std::unique_ptr<CUSBManager> fManager;
};
} // namespace

TEST_F(CUSBManagerTest, AttachedDevicesAreFoundOnlyByUpdateDeviceDriverList)
{
    Make();
    // With false the device is attached without an arrival being announced, like one that was
    // there before the program started. That is why the Idle below hears nothing.
    fSim.PlugInto(*fService, false);
    fManager->Idle();
    EXPECT_TRUE(fOwner.fEvents.empty());

    EXPECT_TRUE(fManager->UpdateDeviceDriverList());
    EXPECT_EQ(fOwner.fEvents, std::vector<std::string>{"added 0"});
    EXPECT_TRUE(fManager->IsPortOpen(0));
    EXPECT_EQ(fManager->GetDeviceDriverCount(), 1);

    // Reported once only.
    EXPECT_TRUE(fManager->UpdateDeviceDriverList());
    fManager->Idle();
    EXPECT_EQ(fOwner.fEvents.size(), 1u);
}

TEST_F(CUSBManagerTest, PacketsReachTheReceiverOnItsThread)
{
    Make();
    fSim.PlugInto(*fService);
    fManager->Idle();
    ASSERT_TRUE(fManager->IsPortOpen(0));

    const std::vector<std::uint8_t> shortMessage = NSSim::MakeMessage(0x01, 0x02, 5, {});
    // The short message travels inside its interrupt packet. The long one takes a packet that
    // announces it and then a bulk read, so two packets arrive for the two messages.
    fSim.Send(shortMessage);
    const std::vector<std::uint8_t> longMessage = LongMessage(40);
    fSim.Send(longMessage);

    CReceiver& receiver = fOwner.fReceivers[0];
    receiver.WaitForPacket(1);
    const auto [bulk, failure] = receiver.WaitForPacket(2);
    EXPECT_EQ(receiver.Packets()[0], NSSim::PacketInline2(shortMessage));
    // Equal length and content also show that the size in the announcement was read with its bytes
    // in the right order.
    EXPECT_EQ(std::vector<std::uint8_t>(bulk.begin(), bulk.end()), longMessage);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(receiver.ArgumentsAsCalled());
}

// After each packet the receive thread pauses on the device's clock, here a
// headless clock the fake transport was made with: after n packets (those
// that announce a bulk message included) it has moved n pauses, while the
// program's clock has not moved, and no pause waited in real time.
TEST_F(CUSBManagerTest, TheReceiveThreadPausesOnTheTransportsClock)
{
    fTransportClock = &fTransportTime;
    Make();
    fSim.PlugInto(*fService);
    fManager->Idle();
    ASSERT_TRUE(fManager->IsPortOpen(0));
    // Opening the port starts a thread that runs beside the test. Waiting until it blocks makes
    // the clock reading below stable.
    fSim.WaitForBlockedInterruptRead();
    EXPECT_EQ(fTransportTime.Microseconds(), 0u) << "no packet, no pause";

    struct SCase
    {
        const char* fName;
        int fPackets;
        int fLongMessages; // each announced by one more packet
    };
    const SCase cases[] = {
        {"one packet", 1, 0},
        {"two packets", 2, 0},
        {"a long message", 0, 1},
        {"a burst of packets and long messages", 40, 3},
    };
    CReceiver& receiver = fOwner.fReceivers[0];
    // Runs on over the cases, because the receiver keeps its packets: 1, then 3, 4 and 47. The
    // clock is compared with its value at the start of each case instead.
    std::size_t received = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const std::uint64_t before = fTransportTime.Milliseconds();
        for (int i = 0; i < c.fPackets; ++i)
            fSim.SendPacket(NSSim::PacketEmpty());
        for (int i = 0; i < c.fLongMessages; ++i)
            fSim.Send(LongMessage(40));
        // Parked again on an empty pipe: every packet was handled and paused
        // after.
        fSim.WaitForBlockedInterruptRead();
        // The burst gives 40 plain packets and 3 announcements, so 43 pauses. The bulk reads
        // themselves add none.
        const int packets = c.fPackets + c.fLongMessages;
        received += static_cast<std::size_t>(packets);
        EXPECT_EQ(receiver.Packets().size(), received);
        EXPECT_EQ(fTransportTime.Milliseconds() - before,
                  static_cast<std::uint64_t>(packets) * CUSBManager::kInterruptRearmPauseMS);
        EXPECT_EQ(NowMs(), 0u) << "the program's clock stays where the test put it";
    }
}

// Another program holds the device for a number of tries: each refusal but
// the last is followed by a wait of one second on the program's clock.
struct SBusyCase
{
    // How many opens in a row the instrument refuses before it would accept one.
    int fRefusals;
    int fAttempts;
    std::uint64_t fWaitedMs;
    bool fOpened;
};

// The refusals and the outcome, as a test's name.
void PrintTo(const SBusyCase& c, std::ostream* out)
{
    *out << (c.fOpened ? "OpenedAfter" : "GivenUpAfter") << c.fRefusals << "Refusals";
}

// Joins the fixture with the case values, so each case runs with a new manager and a clock at
// zero.
class CUSBManagerBusyTest : public CUSBManagerTest, public testing::WithParamInterface<SBusyCase>
{
};

TEST_P(CUSBManagerBusyTest, RetriesOpeningABusyDevice)
{
    const SBusyCase c = GetParam();
    Make();
    fSim.RefuseOpens(c.fRefusals);
    fSim.PlugInto(*fService);
    // All tries happen inside this one call: Idle reports the arrival, the owner calls OpenPort,
    // and OpenPort tries again until it succeeds or gives up. The waits only move the headless
    // clock.
    fManager->Idle();

    EXPECT_EQ(fSim.GetOpenAttempts(), c.fAttempts);
    EXPECT_EQ(NowMs(), c.fWaitedMs);
    EXPECT_EQ(fManager->IsPortOpen(0), c.fOpened);
    if (c.fOpened)
    {
        EXPECT_EQ(fOwner.fEvents, std::vector<std::string>{"added 0"});
        // A packet that arrives shows that the receive thread is running after the late open, not
        // just that the port is marked open.
        fSim.SendPacket(NSSim::PacketEmpty());
        fOwner.fReceivers[0].WaitForPacket(1);
    }
    else
    {
        // The failure is swallowed; the record is free again.
        EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "open failed: USB Error"}));
        // A device that was never opened must not be closed.
        EXPECT_EQ(fSim.GetCloses(), 0);
    }
}

// There are at most 20 tries. Three refusals cost three waits and the fourth try opens at 3000 ms.
// After 19 refusals the last try still succeeds. With 20 refusals the final one has no wait after
// it, so success and failure both end at 19000 ms.
INSTANTIATE_TEST_SUITE_P(Busy, CUSBManagerBusyTest,
                         testing::Values(SBusyCase{0, 1, 0, true}, SBusyCase{3, 4, 3000, true},
                                         SBusyCase{19, 20, 19000, true},
                                         SBusyCase{20, 20, 19000, false}),
                         testing::PrintToStringParamName());

TEST_F(CUSBManagerTest, RemovalClosesOnlyThePortAtThatLocation)
{
    Make();
    fSim.PlugInto(*fService);
    fOther.PlugInto(*fService);
    fManager->Idle();
    ASSERT_TRUE(fManager->IsPortOpen(0));
    ASSERT_TRUE(fManager->IsPortOpen(1));

    // Takes the device away at once, but the port stays open in the manager until the next Idle
    // handles the removal.
    fOther.Unplug();
    fManager->Idle();
    EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "added 1", "removed 1"}));
    EXPECT_TRUE(fManager->IsPortOpen(0));
    EXPECT_FALSE(fManager->IsPortOpen(1));
    EXPECT_EQ(fOther.GetCloses(), 1);
    EXPECT_EQ(fSim.GetCloses(), 0);
    // The device list keeps its entry.
    EXPECT_EQ(fManager->GetDeviceDriverCount(), 2);

    // The other port still receives.
    fSim.SendPacket(NSSim::PacketEmpty());
    fOwner.fReceivers[0].WaitForPacket(1);
}

TEST_F(CUSBManagerTest, ADeviceThatComesBackTakesTheFirstFreeRecord)
{
    Make();
    fSim.PlugInto(*fService);
    fOther.PlugInto(*fService);
    fManager->Idle();
    // Frees port 0 while port 1 stays in use. The returning device must get 0 again and not the
    // next unused number, 2.
    fSim.Unplug();
    fManager->Idle();
    // Sleep and wake look the same: the device goes and arrives again.
    fSim.PlugInto(*fService);
    fManager->Idle();

    EXPECT_EQ(fOwner.fEvents,
              (std::vector<std::string>{"added 0", "added 1", "removed 0", "added 0"}));
    ASSERT_TRUE(fManager->IsPortOpen(0));
    fSim.SendPacket(NSSim::PacketEmpty());
    fOwner.fReceivers[0].WaitForPacket(1);
}

TEST_F(CUSBManagerTest, DevicesBeyondThePortRecordsAreIgnored)
{
    Make(CUSBManager::kHasInterrupt, 1);
    fSim.PlugInto(*fService);
    fOther.PlugInto(*fService);
    fManager->Idle();
    EXPECT_EQ(fOwner.fEvents, std::vector<std::string>{"added 0"});
    // The second device is left alone entirely: with the single record taken, nothing even tries
    // to open it.
    EXPECT_EQ(fOther.GetOpenAttempts(), 0);
    // A port number outside the manager's count throws, while a valid port that is closed just
    // gives false.
    EXPECT_THROW(fManager->IsPortOpen(1), XUSBError);
}

// RxData with a deadline on a silent device: one-second reads until one ends
// at or past the deadline, all on the test clock.
struct SDeadlineCase
{
    std::int32_t fTimeoutMs;
    int fSilentReads; // reads that time out before the data is there; -1: none comes
    std::uint64_t fEndMs;
};

// The timeout and when the data comes, as a test's name.
void PrintTo(const SDeadlineCase& c, std::ostream* out)
{
    *out << "Timeout" << c.fTimeoutMs << "Ms";
    if (c.fSilentReads < 0)
        *out << "NoData";
    else
        *out << "DataAfter" << c.fSilentReads << "SilentReads";
}

class CUSBManagerDeadlineTest : public CUSBManagerTest,
                                public testing::WithParamInterface<SDeadlineCase>
{
};

TEST_P(CUSBManagerDeadlineTest, RxDataWaitsForItsDeadline)
{
    const SDeadlineCase c = GetParam();
    // Without an interrupt pipe the test's own thread does the reading, so the clock stands still
    // between the calls and its end value is exact.
    Make(CUSBManager::kNoInterrupt, 1); // as the updater reads: on the main thread
    fSim.PlugInto(*fService);
    fManager->Idle();
    ASSERT_TRUE(fManager->IsPortOpen(0));

    const std::vector<std::uint8_t> message = LongMessage(20);
    // Larger than the message on purpose: the returned count, not the buffer size, tells how much
    // arrived.
    std::vector<unsigned char> buffer(64);
    if (c.fSilentReads < 0)
    {
        // A read with a deadline throws when no data comes. The read without one, tested further
        // down, returns 0 instead.
        EXPECT_THROW(fManager->RxData(0, buffer.data(), 64, c.fTimeoutMs), XUSBError);
    }
    else
    {
        fSim.DelayBulkData(c.fSilentReads);
        fSim.Send(message);
        ASSERT_EQ(fManager->RxData(0, buffer.data(), 64, c.fTimeoutMs),
                  static_cast<long>(message.size()));
        buffer.resize(message.size());
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.end()), message);
    }
    EXPECT_EQ(NowMs(), c.fEndMs);
}

// The deadline is checked only between reads of one second. For 4500 ms the reads end at 1000,
// 2000, 3000 and 4000, all too early, and the fifth ends at 5000; a timeout of 1 ms still costs a
// full second. Data that comes after three silent reads ends the wait at 3000, well before the
// deadline.
INSTANTIATE_TEST_SUITE_P(Deadline, CUSBManagerDeadlineTest,
                         testing::Values(SDeadlineCase{5000, -1, 5000},
                                         SDeadlineCase{4500, -1, 5000}, SDeadlineCase{1, -1, 1000},
                                         SDeadlineCase{5000, 3, 3000}, SDeadlineCase{5000, 0, 0}),
                         testing::PrintToStringParamName());

TEST_F(CUSBManagerTest, OneShotReadsAndWrites)
{
    Make(CUSBManager::kNoInterrupt, 2);
    unsigned char buffer[16] = {};
    const unsigned char frame[] = {0x00, 0x05, 0x80, 0x00, 0x00};
    // Ports 0 and 1 exist but no device has opened them, and port 2 lies past the count of 2. Both
    // kinds of call refuse with the same error type.
    EXPECT_THROW(fManager->RxData(0, buffer, 16), XUSBError);
    EXPECT_THROW(fManager->TxData(0, frame, 5), XUSBError);
    EXPECT_THROW(fManager->TxData(2, frame, 5), XUSBError);

    fSim.PlugInto(*fService);
    fManager->Idle();
    EXPECT_EQ(fManager->RxData(0, buffer, 16), 0); // silent: no data after 1000 ms
    EXPECT_EQ(NowMs(), 1000u);

    EXPECT_EQ(fManager->TxData(0, frame, 5), CUSBManager::kTxDone);
    EXPECT_EQ(fSim.GetFrames().size(), 1u);
    // Each simulated fault hits one transfer only, and the port stays open after it, so the steps
    // below need no new connection.
    fSim.FailNextWrite();
    EXPECT_THROW(fManager->TxData(0, frame, 5), XUSBError);
    fSim.StallNextBulkRead();
    EXPECT_THROW(fManager->RxData(0, buffer, 16), XUSBError);

    fSim.Unplug(); // gone, not yet reported: the write returns quietly
    EXPECT_EQ(fManager->TxData(0, frame, 5), CUSBManager::kTxNoDevice);
    EXPECT_THROW(fManager->RxData(0, buffer, 16), XUSBError);
    // Now the removal is handled and the port closed, so the same write that returned quietly a
    // moment ago throws.
    fManager->Idle();
    EXPECT_THROW(fManager->TxData(0, frame, 5), XUSBError);
}

TEST_F(CUSBManagerTest, UnplugDuringABulkReadFailsTheReadAndRemovesThePort)
{
    Make();
    fSim.PlugInto(*fService);
    fManager->Idle();
    ASSERT_TRUE(fManager->IsPortOpen(0));

    // Must be set before the message is sent: the receive thread starts its bulk read as soon as
    // the announcement arrives.
    fSim.UnplugOnNextBulkRead();
    fSim.Send(LongMessage(30));
    const auto [bulk, failure] = fOwner.fReceivers[0].WaitForPacket(1);
    EXPECT_TRUE(bulk.empty());
    // The error reaches the receiver through RxData on the receive thread. The owner learns of the
    // removal separately, from the Idle below.
    EXPECT_EQ(failure, "USB Error: the device is gone");

    fManager->Idle();
    EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "removed 0"}));
    EXPECT_FALSE(fManager->IsPortOpen(0));
    // The port is closed once even though the device has already gone.
    EXPECT_EQ(fSim.GetCloses(), 1);
}

TEST_F(CUSBManagerTest, ClosingStopsAndJoinsAReceiveThreadBlockedInItsRead)
{
    Make();
    fSim.PlugInto(*fService);
    fOther.PlugInto(*fService);
    fManager->Idle();
    // Makes sure both threads really are blocked in a read; otherwise the close could come before
    // a thread gets there and the case would not be tested.
    fSim.WaitForBlockedInterruptRead();
    fOther.WaitForBlockedInterruptRead();

    fManager->ClosePort(0);
    EXPECT_FALSE(fManager->IsPortOpen(0));
    EXPECT_EQ(fSim.GetCloses(), 1);
    fManager->ClosePort(0); // nothing more
    EXPECT_EQ(fSim.GetCloses(), 1);

    // The manager's end joins the other one.
    fManager.reset();
    EXPECT_EQ(fOther.GetCloses(), 1);
    EXPECT_EQ(CUSBManager::gManager, nullptr);
    // Closing a port, directly or through the manager's end, is not a removal, so the owner hears
    // nothing.
    EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "added 1"}));
}

TEST_F(CUSBManagerTest, AReceiverFailureStopsTheReadsAndIsReportedOnceFromIdle)
{
    Make();
    fSim.PlugInto(*fService);
    fManager->Idle();
    // The receive thread reads this flag without a lock, so it is set while no packet is under way
    // and before the first is sent.
    fOwner.fReceivers[0].fThrow = true;
    fSim.SendPacket(NSSim::PacketEmpty());
    fSim.SendPacket(NSSim::PacketEmpty());
    fOwner.fReceivers[0].WaitForPacket(1);

    // The packet is recorded before the receiver throws, so the wait above can end before the
    // failure has been noted. Idle is repeated until it finds the failure and tells the owner.
    while (fOwner.fEvents.size() < 2)
    {
        fManager->Idle();
        std::this_thread::yield();
    }
    // One more pass, to show that the same failure is not reported again.
    fManager->Idle();
    EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "exception 0"}));
    EXPECT_TRUE(fManager->IsPortOpen(0)); // the owner decides
    fManager->ClosePort(0);
    // Checked after the close, when the receive thread has ended and the count can no longer
    // change. The second packet was sent but never delivered.
    EXPECT_EQ(fOwner.fReceivers[0].Packets().size(), 1u);
}

TEST_F(CUSBManagerTest, DestroyPortHandlesTheDeviceAsRemoved)
{
    Make();
    fSim.PlugInto(*fService);
    fManager->Idle();
    // The instrument stays plugged in; only the manager's side is dropped, yet the owner gets the
    // same event as for an unplugged device.
    fManager->DestroyPort(0);
    EXPECT_EQ(fOwner.fEvents, (std::vector<std::string>{"added 0", "removed 0"}));
    EXPECT_FALSE(fManager->IsPortOpen(0));
    // The device is still attached: opening it again needs a new arrival.
    EXPECT_THROW(fManager->OpenPort(0, nullptr), XUSBError);
}

TEST_F(CUSBManagerTest, AnOwnerThatDoesNotOpenLeavesTheRecordFree)
{
    // The owner now only records the arrival, so the device is known to the manager but its port
    // stays closed.
    fOwner.fOpen = false;
    Make(CUSBManager::kHasInterrupt, 1);
    fSim.PlugInto(*fService);
    fManager->Idle();
    EXPECT_FALSE(fManager->IsPortOpen(0));
    // It may open later, without a receiver: packets are dropped.
    fManager->OpenPort(0, nullptr);
    EXPECT_TRUE(fManager->IsPortOpen(0));
    EXPECT_THROW(fManager->OpenPort(0, nullptr), XUSBError); // open already: stays open
    EXPECT_TRUE(fManager->IsPortOpen(0));
    fSim.SendPacket(NSSim::PacketEmpty());
    // Ends the receive thread of a port that has no receiver; the packet just sent may or may not
    // have been read by then.
    fManager->ClosePort(0);
    EXPECT_EQ(fSim.GetCloses(), 1);
}

TEST(CUSBManagerArgumentsTest, RefusesIdsAndCountsOutOfRange)
{
    struct SOwner final : CUSBManagerCallbackInterface
    {
        void USBDeviceAddedCallback(signed char) override {}
        void USBDeviceRemovedCallback(signed char) override {}
        void USBDeviceExceptionHandler(signed char) override {}
    } owner;
    // 0x10000 is the first value that no longer fits the 16 bits of a vendor id, and -1 lies below
    // the range. Ports are numbered with a signed char, whose largest value is 127, so a count of
    // 128 is refused as well as 0.
    EXPECT_THROW(CUSBManager(owner, 0x10000, 2, CUSBManager::kHasInterrupt, 4), XUSBError);
    EXPECT_THROW(CUSBManager(owner, 1, -1, CUSBManager::kHasInterrupt, 4), XUSBError);
    EXPECT_THROW(CUSBManager(owner, 1, 2, CUSBManager::kHasInterrupt, 0), XUSBError);
    EXPECT_THROW(CUSBManager(owner, 1, 2, CUSBManager::kHasInterrupt, 128), XUSBError);
}
