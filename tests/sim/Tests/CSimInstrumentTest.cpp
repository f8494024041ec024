/*
 * Checks the simulated instrument through the host's end of a fake USB link. The fixture plugs the
 * simulator into the service and opens it; tests then write length-prefixed frames to the bulk
 * pipe. Replies come back through an interrupt packet that either holds the message or announces
 * its length for a bulk read. Time is a simulated clock shared with the simulator, so timeouts are
 * checked as exact sums without waiting. What the instrument took in is read back from its frame
 * list.
 */
#include "tests/sim/CSimInstrument.h"

#include "messages/stream/CRC.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace NSPlatform;

namespace
{
// Events are appended, so comparing a list with a one-element vector also proves that the event
// came only once.
struct SRecorder : CUsbListener
{
    std::vector<TUsbLocation> fArrived;
    std::vector<TUsbLocation> fRemoved;
    void UsbDeviceArrived(TUsbLocation location) override { fArrived.push_back(location); }
    void UsbDeviceRemoved(TUsbLocation location) override { fRemoved.push_back(location); }
};

// A frame as the host builds it: length, type 0x01, flags, session, data, CRC.
std::vector<std::uint8_t> HostFrame(std::uint8_t flags, std::uint8_t session,
                                    std::vector<std::uint8_t> data)
{
    // The first two bytes hold the place of the length, filled in last when the size is known. The
    // CRC leaves them out, so it can be computed before.
    std::vector<std::uint8_t> frame = {0, 0, 0x01, flags, session};
    frame.reserve(frame.size() + data.size() + 2);
    frame.insert(frame.end(), data.begin(), data.end());
    const auto crc = CRC_Get16(frame.data() + 2, static_cast<int>(frame.size() - 2), 0);
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    frame.push_back(static_cast<std::uint8_t>(crc));
    // The length is high byte first and counts itself and the CRC: 3 data bytes give 5 + 3 + 2 =
    // 10, stored as 00 0A.
    frame[0] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[1] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

// The shortest frame here: no flags, session or data, so its length is 2 + 1 + 2 = 5 and its CRC
// covers the type byte alone.
std::vector<std::uint8_t> VersionRequest()
{
    const std::uint8_t type = 0x80;
    const auto crc = CRC_Get16(&type, 1, 0);
    return {0x00, 0x05, 0x80, static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
}

// Takes a message from the instrument, which has no length prefix, so the CRC runs from byte 0.
// The size test comes first because n - 2 would wrap around for a shorter message.
bool CrcHolds(const std::vector<std::uint8_t>& message)
{
    const std::size_t n = message.size();
    return n >= 2 && CRC_Get16(message.data(), static_cast<int>(n - 2), 0) ==
                         (message[n - 2] << 8 | message[n - 1]);
}

class CSimInstrumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CRC_Init();
        fLocation = fSim.PlugInto(fService);
        fService.Poll(fRecorder);
        SUsbOpen open = fService.Open(fLocation);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use fDevice
        // without checking it.
        ASSERT_EQ(open.fResult, EUsbOpenResult::kOpened);
        fDevice = std::move(open.fDevice);
    }

    // Reads one interrupt packet and the message it carries or announces,
    // as the host's receive side does.
    std::vector<std::uint8_t> Receive(std::uint32_t timeoutMs = 1000)
    {
        std::array<std::uint8_t, kUsbInterruptPacketSize> packet{};
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_EQ(fDevice->ReadInterrupt(packet).fResult, EUsbResult::kOk);
        switch (packet[0] & 3)
        {
        case 2:
            // The upper four bits are the length and the message starts at byte 1: a first byte of
            // 0x62 means 6 bytes, at 1 to 6.
            return {packet.begin() + 1, packet.begin() + 1 + (packet[0] >> 4)};
        case 0:
            // The length is in bytes 1 and 2, high byte first, and the message follows in the same
            // packet.
            return {packet.begin() + 3, packet.begin() + 3 + (packet[1] << 8 | packet[2])};
        case 1:
        {
            // The packet only announces the size: 00 42 asks for a bulk read of 66 bytes.
            std::vector<std::uint8_t> message(static_cast<std::size_t>(packet[1] << 8 | packet[2]));
            const SUsbTransfer got = fDevice->ReadBulk(message, timeoutMs);
            EXPECT_EQ(got.fResult, EUsbResult::kOk) << got.fDetail;
            // Cut to what really arrived, so that a short read shows in the size of the result.
            message.resize(got.fCount);
            return message;
        }
        }
        return {};
    }

    // Declared before fSim, which is built on it. Members are destroyed in reverse order, so the
    // open device goes before the service, the simulator and the clock.
    CSimClock fClock;
    CSimInstrument fSim{fClock};
    CFakeUsbService fService;
    SRecorder fRecorder;
    TUsbLocation fLocation = 0;
    std::unique_ptr<CUsbDevice> fDevice;
};
} // namespace

TEST_F(CSimInstrumentTest, AnswersTheVersionRequestWithItsRecordOverBulk)
{
    NSSim::SVersionRecord record;
    record.fVariant = 3;
    record.fOsVersion = 0x0123;
    record.fBuild = 0x0456;
    fSim.SetVersionRecord(record);
    ASSERT_EQ(fDevice->WriteBulk(VersionRequest()).fResult, EUsbResult::kOk);

    const auto message = Receive();
    // The size is asserted, not expected, so that the indexing below stays in bounds.
    ASSERT_EQ(message.size(), 66u);
    EXPECT_TRUE(CrcHolds(message));
    EXPECT_EQ(message[0], 0x80);
    EXPECT_EQ(message[1], 10);
    EXPECT_EQ(message[2], 3);
    // Words go out high byte first: 0x0123 lands as 01 23 at bytes 6 and 7, and the build likewise
    // at 32 and 33.
    EXPECT_EQ(message[6], 0x01);
    EXPECT_EQ(message[7], 0x23);
    EXPECT_EQ(message[9], 18) << "protocol version";
    EXPECT_EQ(message[32], 0x04);
    EXPECT_EQ(message[33], 0x56);
    ASSERT_EQ(fSim.GetFrames().size(), 1u);
    EXPECT_TRUE(fSim.GetFrames()[0].fVersionRequest);
}

TEST_F(CSimInstrumentTest, AcknowledgesARequestInOnePacket)
{
    // Slot B, first and last of its bubble, void session of 3 molecules.
    ASSERT_EQ(fDevice->WriteBulk(HostFrame(0x29, 0x43, {0x20, 0x01, 0x02})).fResult,
              EUsbResult::kOk);
    const auto message = Receive();
    // Three header bytes, one data byte and two of CRC.
    ASSERT_EQ(message.size(), 6u);
    EXPECT_EQ(message[0], 0x01);
    EXPECT_EQ(message[1], 0x01 | 0x08) << "slot B, response flag";
    EXPECT_EQ(message[2], 0x43);
    EXPECT_EQ(message[3], 0x7F);
    EXPECT_TRUE(CrcHolds(message));

    const auto frames = fSim.GetFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].fCrcOk);
    EXPECT_EQ(frames[0].Slot(), 1);
    EXPECT_EQ(frames[0].fData, (std::vector<std::uint8_t>{0x20, 0x01, 0x02}));
}

TEST_F(CSimInstrumentTest, RealtimeAndBadFramesGetNoAnswer)
{
    // Each answer repeats the frame's first data byte, so answers tell
    // which frame they belong to.
    fSim.SetResponder([](const NSSim::SHostFrame& frame)
                      { return std::vector<std::uint8_t>(20, frame.fData.at(0)); });
    auto bad = HostFrame(0x00, 0x01, {0x30});
    // Flips one bit of the CRC's low byte; length and contents stay right, so the CRC is all that
    // is wrong.
    bad.back() ^= 1;
    ASSERT_EQ(fDevice->WriteBulk(HostFrame(0x10, 0x01, {0x40, 0x01})).fResult, EUsbResult::kOk);
    ASSERT_EQ(fDevice->WriteBulk(bad).fResult, EUsbResult::kOk);
    ASSERT_EQ(fDevice->WriteBulk(HostFrame(0x00, 0x01, {0x20})).fResult, EUsbResult::kOk);

    const auto frames = fSim.GetFrames();
    // Frames that get no answer are recorded all the same.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].IsRealtime());
    EXPECT_FALSE(frames[1].fCrcOk);
    const auto message = Receive();
    // 3 header bytes + 20 of data + 2 of CRC.
    ASSERT_EQ(message.size(), 25u) << "answered over bulk";
    EXPECT_EQ(message[3], 0x20) << "the first answer is the third frame's";
    EXPECT_TRUE(CrcHolds(message));
}

TEST_F(CSimInstrumentTest, TheEditorSideTakesEveryMoleculeFrameAndItsMessagesGoOutInOrder)
{
    std::vector<NSSim::SHostFrame> seen;
    // This answer differs from the editor side's, so the data byte checked at the end tells which
    // of the two replied.
    fSim.SetResponder([](const NSSim::SHostFrame&) { return std::vector<std::uint8_t>{0x11}; });
    fSim.SetEditorSide(
        [&seen](const NSSim::SHostFrame& frame)
        {
            seen.push_back(frame);
            if (frame.IsRealtime())
                return std::vector<std::vector<std::uint8_t>>{};
            // The notice makes 3 + 4 + 2 = 9 bytes and the answer 25, so the order is checked
            // across both ways of delivery.
            const std::vector<std::uint8_t> notice = {0x15, 0x00, 0x01, 0x02};
            const std::vector<std::uint8_t> answer(20, frame.fData.at(0));
            return std::vector<std::vector<std::uint8_t>>{
                NSSim::MakeMessage(0x01, 4, 0x40, notice),
                NSSim::MakeMessage(0x01, 0x0C, 0x40, answer)};
        });
    ASSERT_EQ(fDevice->WriteBulk(HostFrame(0x10, 0x01, {0x40, 0x01})).fResult, EUsbResult::kOk);
    ASSERT_EQ(fDevice->WriteBulk(HostFrame(0x2C, 0x40, {0x14})).fResult, EUsbResult::kOk);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].IsRealtime());
    const auto notice = Receive();
    ASSERT_EQ(notice.size(), 9u) << "in one packet";
    EXPECT_EQ(notice[3], 0x15);
    const auto answer = Receive();
    ASSERT_EQ(answer.size(), 25u) << "over bulk";
    EXPECT_EQ(answer[1], 0x0C);
    EXPECT_EQ(answer[3], 0x14) << "the editor side's answer, not the responder's";
    EXPECT_TRUE(CrcHolds(answer));
}

TEST_F(CSimInstrumentTest, DelayedBulkDataTimesOutOnTheTestClock)
{
    fSim.DelayBulkData(3);
    ASSERT_EQ(fDevice->WriteBulk(VersionRequest()).fResult, EUsbResult::kOk);
    // Read directly rather than through Receive, which would make the bulk read itself and expect
    // it to succeed.
    std::array<std::uint8_t, kUsbInterruptPacketSize> packet{};
    ASSERT_EQ(fDevice->ReadInterrupt(packet).fResult, EUsbResult::kOk);
    EXPECT_EQ(packet[0] & 3, 1);
    std::vector<std::uint8_t> message(66);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fDevice->ReadBulk(message, 1000).fResult, EUsbResult::kNoData);
    // Each empty read uses up its whole timeout, 3 x 1000 ms; the fourth finds the data and adds
    // nothing.
    EXPECT_EQ(fClock.NowMs(), 3000u);
    const SUsbTransfer got = fDevice->ReadBulk(message, 1000);
    EXPECT_EQ(got.fResult, EUsbResult::kOk);
    EXPECT_EQ(got.fCount, 66u);
    EXPECT_EQ(fClock.NowMs(), 3000u);
}

TEST_F(CSimInstrumentTest, InjectedFaultsReachTheHost)
{
    // Each fault is armed just before the one operation it is to hit.
    fSim.CorruptNextCrc();
    fSim.Send(NSSim::MakeMessage(0x01, 0, 0, std::vector<std::uint8_t>{0x39, 1}));
    EXPECT_FALSE(CrcHolds(Receive()));

    fSim.ShortenNextBulkRead(10);
    fSim.Send(NSSim::MakeMessage(0x01, 0, 0, std::vector<std::uint8_t>(30, 0x22)));
    // The whole message would be 3 + 30 + 2 = 35 bytes; 10 are held back.
    EXPECT_EQ(Receive().size(), 25u) << "a short read";

    fSim.StallNextInterruptRead();
    std::array<std::uint8_t, kUsbInterruptPacketSize> packet{};
    EXPECT_EQ(fDevice->ReadInterrupt(packet).fResult, EUsbResult::kError);
    fSim.StallNextBulkRead();
    std::vector<std::uint8_t> buffer(64);
    EXPECT_EQ(fDevice->ReadBulk(buffer, 1000).fResult, EUsbResult::kError);

    fSim.FailNextWrite();
    EXPECT_EQ(fDevice->WriteBulk(VersionRequest()).fResult, EUsbResult::kError);
    fSim.TimeOutNextWrite();
    EXPECT_EQ(fDevice->WriteBulk(VersionRequest()).fResult, EUsbResult::kError);
    // The timed-out write accounts for all 5000 ms: neither the stalls nor the plain write failure
    // moved the clock.
    EXPECT_EQ(fClock.NowMs(), 5000u);
    EXPECT_TRUE(fSim.GetFrames().empty()) << "failed writes never reached the instrument";
}

TEST_F(CSimInstrumentTest, UnplugDuringABulkReadIsReportedOnce)
{
    fSim.UnplugOnNextBulkRead();
    std::vector<std::uint8_t> buffer(64);
    // The reading host learns of the unplugging from the result at once; the listener hears of it
    // at the next poll.
    EXPECT_EQ(fDevice->ReadBulk(buffer, 1000).fResult, EUsbResult::kDeviceGone);
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fRemoved, std::vector<TUsbLocation>{fLocation});
    fDevice.reset();
    // The handle outlives the device, and dropping it still counts as exactly one close.
    EXPECT_EQ(fSim.GetCloses(), 1);
}

// Stands outside the fixture, whose SetUp already opens the device once and would upset the count
// of attempts.
TEST(CSimInstrument, RefusesOpensAsTold)
{
    CSimClock clock;
    CSimInstrument sim(clock);
    CFakeUsbService service;
    SRecorder recorder;
    const TUsbLocation location = sim.PlugInto(service, false);
    service.ScanPresentDevices();
    service.Poll(recorder);
    ASSERT_EQ(recorder.fArrived, std::vector<TUsbLocation>{location});
    sim.RefuseOpens(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(service.Open(location).fResult, EUsbOpenResult::kBusy);
    EXPECT_EQ(service.Open(location).fResult, EUsbOpenResult::kOpened);
    // Refused attempts count too: 3 busy and 1 opened.
    EXPECT_EQ(sim.GetOpenAttempts(), 4);
}
