// The simulated instrument's updater side: frames checked, the image
// reassembled and its sum checked, replies queued, reboots.

#include "tests/sim/CSimBootLoader.h"
#include "tests/sim/CSimInstrument.h"

#include "platform/usb/CFakeUsbService.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using F = CSimBootLoader::EFault;
using M = CSimBootLoader::EMode;

namespace
{
using TBytes = std::vector<std::uint8_t>;

// A frame of the payload's first bytes, zero-filled to `size` payload bytes
// (CRC included), with the length word and CRC.
TBytes Frame(TBytes payload, std::size_t size)
{
    // `size` counts the payload together with its two CRC bytes, so the payload is filled to size
    // - 2; a longer one would be cut here. The CRC is taken before the length word goes in front
    // and so does not cover that word.
    payload.resize(size - 2, 0);
    const std::uint16_t crc = CSimBootLoader::Crc16(payload);
    payload.push_back(static_cast<std::uint8_t>(crc >> 8));
    payload.push_back(static_cast<std::uint8_t>(crc));
    // The length word counts itself too: Frame({0x80}, 3) keeps one payload byte, adds two of CRC
    // and writes 0x0005.
    const std::size_t total = payload.size() + 2;
    payload.insert(payload.begin(),
                   {static_cast<std::uint8_t>(total >> 8), static_cast<std::uint8_t>(total)});
    return payload;
}

// The image size lies in bytes 10 to 13, high byte first, behind four address bytes of 0xFF.
// Version 125 in byte 3 and build 7 in byte 5 are fixed values that the tests look for again in
// the loader's record.
TBytes Begin(std::uint32_t size)
{
    return Frame({0x0A, 0, 0, 125, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF,
                  static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
                  static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)},
                 32);
}

// `n` is the count the packet claims, kept apart from the number of bytes given so that a test can
// send a claim that does not match. The image bytes start at 22; a full packet has 22 + 16384 + 2
// = 16408 payload bytes, and shorter data is zero-filled to that size.
TBytes Data(const TBytes& bytes, std::uint32_t n)
{
    TBytes payload(22, 0);
    payload[0] = 0x0B;
    payload[18] = static_cast<std::uint8_t>(n >> 24);
    payload[19] = static_cast<std::uint8_t>(n >> 16);
    payload[20] = static_cast<std::uint8_t>(n >> 8);
    payload[21] = static_cast<std::uint8_t>(n);
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    return Frame(payload, 16408);
}

// The sum lies in bytes 2 to 5, high byte first; byte 1 stays zero.
TBytes End(std::uint32_t sum)
{
    return Frame({0x0C, 0, static_cast<std::uint8_t>(sum >> 24),
                  static_cast<std::uint8_t>(sum >> 16), static_cast<std::uint8_t>(sum >> 8),
                  static_cast<std::uint8_t>(sum)},
                 24);
}

// The loader is handed this with each frame and must give it back unchanged as the reply to
// request 0x80.
const TBytes kIdentity = {0x80, 10, 0, 1};

class SimBootLoader : public testing::Test
{
protected:
    // All frames of a test go to the same loader, so its record of frames, faults and requests
    // adds up from call to call.
    CSimBootLoader::SOutcome Take(const TBytes& frame, M mode = M::kBoot)
    {
        return fLoader.Frame(frame, mode, kIdentity);
    }
    CSimBootLoader fLoader;
};
} // namespace

TEST(SimBootLoaderCrc, KnownRequests)
{
    // The expected bytes are written out because Frame computes its CRC with the loader's own
    // Crc16: in the other tests a wrong CRC would agree with itself and go unnoticed.
    EXPECT_EQ(Frame({0x80}, 3), (TBytes{0x00, 0x05, 0x80, 0x91, 0x88}));
    EXPECT_EQ(Frame({0x83}, 3), (TBytes{0x00, 0x05, 0x83, 0xA1, 0xEB}));
}

TEST_F(SimBootLoader, DamagedFramesAreDroppedWithoutAnswer)
{
    TBytes request = Frame({0x81}, 3);
    // Byte 4 is the low CRC byte of the five-byte frame, so the length still fits and the CRC
    // alone is wrong.
    request[4] ^= 1;
    EXPECT_TRUE(Take(request).fReplies.empty());
    TBytes longer = Frame({0x81}, 3);
    // Now the frame has six bytes while its length word still says five.
    longer.push_back(0);
    EXPECT_TRUE(Take(longer).fReplies.empty());
    EXPECT_TRUE(Take({0x00}).fReplies.empty());
    EXPECT_EQ(fLoader.GetRecord().fFaults,
              (std::vector<F>{F::kBadCrc, F::kBadLength, F::kBadLength}));
    EXPECT_EQ(fLoader.GetRecord().fStatusRequests, 0);
    // Dropped frames are still recorded as received, though none of them counts as a request.
    EXPECT_EQ(fLoader.GetRecord().fFrames.size(), 3u);
}

TEST_F(SimBootLoader, RequestsAreAnswered)
{
    CSimBootLoader::SScript script;
    script.fStatusText = "Idle";
    script.fStatusError = 1;
    fLoader.SetScript(script);
    EXPECT_EQ(Take(Frame({0x80}, 3)).fReplies, std::vector<TBytes>{kIdentity});
    const auto status = Take(Frame({0x81}, 3), M::kOS).fReplies;
    ASSERT_EQ(status.size(), 1u);
    // The reply's last two bytes are left out; before them stand the code, the scripted error, the
    // text and its closing zero.
    EXPECT_EQ(TBytes(status[0].begin(), status[0].end() - 2),
              (TBytes{0x81, 1, 'I', 'd', 'l', 'e', 0}));
    EXPECT_EQ(fLoader.GetRecord().fIdentityRequests, 1);
    EXPECT_EQ(fLoader.GetRecord().fStatusRequests, 1);

    // Length word and CRC are right here, but the request has one payload byte too many, which
    // gives kBadSize and not kBadLength.
    Take(Frame({0x81}, 4));
    EXPECT_EQ(fLoader.GetRecord().fFaults, std::vector<F>{F::kBadSize});
}

TEST_F(SimBootLoader, RebootLeavesAndComesBackInBootMode)
{
    // The instrument leaves at once and stays away for 3000 ms; the loader only reports this, and
    // its owner has to carry it out.
    const auto outcome = Take(Frame({0x83}, 3), M::kOS);
    EXPECT_TRUE(outcome.fLeave);
    EXPECT_EQ(outcome.fLeaveAfterMs, 0u);
    EXPECT_EQ(outcome.fReturnAfterMs, 3000u);
    EXPECT_EQ(outcome.fReturnMode, M::kBoot);

    CSimBootLoader::SScript script;
    script.fIgnoreReboot = true;
    fLoader.SetScript(script);
    // An ignored reboot still counts as a request, hence two in the record.
    EXPECT_FALSE(Take(Frame({0x83}, 3), M::kOS).fLeave);
    EXPECT_EQ(fLoader.GetRecord().fRebootRequests, 2);
}

TEST_F(SimBootLoader, ReassemblesTheImageAndChecksTheSum)
{
    // Ten bytes more than one packet can hold, so the image has to be joined from two packets.
    // Neighbouring bytes differ, so a lost or shifted byte shows when the images are compared.
    TBytes image(16384 + 10);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
    {
        image[i] = static_cast<std::uint8_t>(i * 13 + 1);
        sum += image[i];
    }
    EXPECT_TRUE(Take(Begin(static_cast<std::uint32_t>(image.size()))).fReplies.empty());
    const auto first = Take(Data(TBytes(image.begin(), image.begin() + 16384), 16384));
    // Progress is rounded down: 16384 of 16394 bytes are 99.9 percent and are reported as 99. Only
    // the last byte brings 100.
    EXPECT_EQ(first.fReplies, std::vector<TBytes>{CSimBootLoader::ProgressReply(99)});
    const auto second = Take(Data(TBytes(image.begin() + 16384, image.end()), 10));
    EXPECT_EQ(second.fReplies, std::vector<TBytes>{CSimBootLoader::ProgressReply(100)});
    // The end packet gets no reply even when the sum is right; the answer comes with the closing
    // 0x0E request.
    EXPECT_TRUE(Take(End(sum)).fReplies.empty());
    const auto closing = Take(Frame({0x0E}, 20));
    EXPECT_EQ(closing.fReplies, std::vector<TBytes>{CSimBootLoader::StatusReply(0, "Loading")});
    EXPECT_FALSE(closing.fLeave);

    const CSimBootLoader::SRecord& r = fLoader.GetRecord();
    EXPECT_TRUE(r.fBegun);
    EXPECT_EQ(r.fVersion, 125);
    EXPECT_EQ(r.fBuild, 7);
    EXPECT_EQ(r.fAddress, 0xFFFFFFFFu);
    EXPECT_EQ(r.fImage, image);
    EXPECT_EQ(r.fDataCounts, (std::vector<std::uint32_t>{16384, 10}));
    EXPECT_TRUE(r.fEndOk);
    EXPECT_TRUE(r.fSaved);
    EXPECT_TRUE(r.fFaults.empty());
}

TEST_F(SimBootLoader, RestartsAfterTheLoadWhenScripted)
{
    CSimBootLoader::SScript script;
    script.fRestartAfterLoadMs = 500;
    fLoader.SetScript(script);
    Take(Begin(1));
    Take(Data({7}, 1));
    Take(End(7));
    // With a restart scripted, the closing request also makes the instrument leave, after 500 ms,
    // and come back in OS mode with the version that the begin packet carried.
    const auto closing = Take(Frame({0x0E}, 20));
    EXPECT_TRUE(closing.fLeave);
    EXPECT_EQ(closing.fLeaveAfterMs, 500u);
    EXPECT_EQ(closing.fReturnMode, M::kOS);
    EXPECT_EQ(closing.fReturnVersion, 125);
}

TEST_F(SimBootLoader, PacketsThatDoNotFitAreFaults)
{
    struct SCase
    {
        const char* fName;
        std::vector<TBytes> fFrames;
        M fMode;
        F fFault;
    };
    // Each case ends with the frame at fault, and those before it are good. The values are chosen
    // so that one rule alone is broken: a size of 20000 leaves room for a count of 16385, so only
    // the packet limit is exceeded, and End(1) after one byte of two has the right sum for what
    // came, so only the missing byte counts.
    const std::vector<SCase> cases = {
        {"data before begin", {Data({1}, 1)}, M::kBoot, F::kOutOfOrder},
        {"end before begin", {End(0)}, M::kBoot, F::kOutOfOrder},
        {"closing before end",
         {Begin(1), Data({1}, 1), Frame({0x0E}, 20)},
         M::kBoot,
         F::kOutOfOrder},
        {"count 0", {Begin(1), Data({1}, 0)}, M::kBoot, F::kBadCount},
        {"count above 16384", {Begin(20000), Data({1}, 16385)}, M::kBoot, F::kBadCount},
        {"count past the size", {Begin(1), Data({1, 2}, 2)}, M::kBoot, F::kBadCount},
        {"end before every byte", {Begin(2), Data({1}, 1), End(1)}, M::kBoot, F::kShortImage},
        {"wrong sum", {Begin(1), Data({1}, 1), End(2)}, M::kBoot, F::kSumMismatch},
        {"short begin", {Frame({0x0A}, 30)}, M::kBoot, F::kBadSize},
        {"transfer to the OS", {Begin(1)}, M::kOS, F::kNotInBootMode},
        {"unknown code", {Frame({0x42}, 3)}, M::kBoot, F::kUnknownCode},
    };
    for (const SCase& c : cases)
    {
        // A new loader for each case keeps faults and transfer state of one case out of the next.
        CSimBootLoader loader;
        CSimBootLoader::SOutcome last;
        for (const TBytes& frame : c.fFrames)
            last = loader.Frame(frame, c.fMode, kIdentity);
        // Exactly one fault also shows that the frames before the last were accepted. Unlike
        // damaged frames, these are answered, with error 1.
        EXPECT_EQ(loader.GetRecord().fFaults, std::vector<F>{c.fFault}) << c.fName;
        EXPECT_EQ(last.fReplies, std::vector<TBytes>{CSimBootLoader::StatusReply(1, "Bad packet")})
            << c.fName;
        EXPECT_FALSE(loader.GetRecord().fSaved) << c.fName;
    }
}

TEST(SimBootLoaderFrames, OnlyTheUpdatersFramesAreTaken)
{
    const TBytes identity = Frame({0x80}, 3);
    // In OS mode the editor and the updater share the pipe, and the first payload byte decides
    // whose frame it is. In boot mode there is no editor side, so every frame tried here goes to
    // the updater.
    const TBytes editorMessage = Frame({0x01, 0x08, 0x00, 0x10}, 6);
    EXPECT_FALSE(CSimBootLoader::IsUpdaterFrame(identity, M::kOS))
        << "the editor's version request";
    EXPECT_FALSE(CSimBootLoader::IsUpdaterFrame(editorMessage, M::kOS));
    EXPECT_TRUE(CSimBootLoader::IsUpdaterFrame(Frame({0x81}, 3), M::kOS));
    EXPECT_TRUE(CSimBootLoader::IsUpdaterFrame(Frame({0x83}, 3), M::kTest));
    EXPECT_TRUE(CSimBootLoader::IsUpdaterFrame(Begin(1), M::kOS));
    EXPECT_TRUE(CSimBootLoader::IsUpdaterFrame(identity, M::kBoot));
    EXPECT_TRUE(CSimBootLoader::IsUpdaterFrame(editorMessage, M::kBoot));
    EXPECT_EQ(CSimBootLoader::ModeOf(0), M::kOS);
    EXPECT_EQ(CSimBootLoader::ModeOf(1), M::kBoot);
    EXPECT_EQ(CSimBootLoader::ModeOf(2), M::kTest);
    // A mode number without a mode of its own counts as the OS.
    EXPECT_EQ(CSimBootLoader::ModeOf(9), M::kOS);
}

// The instrument on the fake transport: replies wait on the bulk-in pipe, a
// reboot unplugs it and Run brings it back in boot mode.
TEST(SimInstrumentUpdater, RebootsThroughTheTransport)
{
    struct SListener : NSPlatform::CUsbListener
    {
        std::vector<std::pair<bool, NSPlatform::TUsbLocation>> fEvents;
        void UsbDeviceArrived(NSPlatform::TUsbLocation l) override
        {
            fEvents.emplace_back(true, l);
        }
        void UsbDeviceRemoved(NSPlatform::TUsbLocation l) override
        {
            fEvents.emplace_back(false, l);
        }
    } listener;
    CSimClock clock;
    CSimInstrument sim(clock);
    NSPlatform::CFakeUsbService service;
    const NSPlatform::TUsbLocation first = sim.PlugInto(service);
    service.Poll(listener);
    // The arrival from plugging in is dropped, so that the events counted later come from the
    // reboot alone.
    listener.fEvents.clear();
    NSPlatform::SUsbOpen open = service.Open(first);
    ASSERT_EQ(open.fResult, NSPlatform::EUsbOpenResult::kOpened);
    NSPlatform::CUsbDevice& device = *open.fDevice;

    // Both requests are written before anything is read, so the replies must queue up and not
    // replace each other.
    ASSERT_EQ(device.WriteBulk(Frame({0x81}, 3)).fResult, NSPlatform::EUsbResult::kOk);
    ASSERT_EQ(device.WriteBulk(Frame({0x81}, 3)).fResult, NSPlatform::EUsbResult::kOk);
    std::array<std::uint8_t, 4096> buffer{};
    for (int i = 0; i < 2; ++i)
    {
        const NSPlatform::SUsbTransfer read = device.ReadBulk(buffer, 1000);
        ASSERT_EQ(read.fResult, NSPlatform::EUsbResult::kOk);
        EXPECT_EQ(TBytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(read.fCount)),
                  CSimBootLoader::StatusReply(0, "Ready"));
    }
    EXPECT_EQ(device.ReadBulk(buffer, 1000).fResult, NSPlatform::EUsbResult::kNoData);
    // The clock moves only by the empty read's 1000 ms; the two reads that found a reply took no
    // time.
    EXPECT_EQ(clock.NowMs(), 1000u) << "the empty read's time-out passed";

    ASSERT_EQ(device.WriteBulk(Frame({0x83}, 3)).fResult, NSPlatform::EUsbResult::kOk);
    EXPECT_EQ(device.ReadBulk(buffer, 1000).fResult, NSPlatform::EUsbResult::kDeviceGone);
    EXPECT_TRUE(sim.IsReturnPending());
    // The return is due 3000 ms after the reboot, and Run has to be called for it to happen: at
    // 2999 ms it does nothing, one millisecond later it plugs the instrument in again.
    clock.Advance(2999);
    EXPECT_FALSE(sim.Run());
    clock.Advance(1);
    EXPECT_TRUE(sim.Run());
    EXPECT_FALSE(sim.IsReturnPending());
    EXPECT_EQ(sim.GetVersionRecord().fMode, 1);
    open.fDevice.reset();

    service.Poll(listener);
    ASSERT_EQ(listener.fEvents.size(), 2u) << "gone, then back";
    EXPECT_FALSE(listener.fEvents[0].first);
    EXPECT_TRUE(listener.fEvents[1].first);
    const NSPlatform::TUsbLocation second = listener.fEvents[1].second;
    // The instrument returns at a new location, so it has to be opened again from the arrival
    // event.
    EXPECT_NE(second, first);

    // In boot mode the identity request is answered on the bulk-in pipe only.
    NSPlatform::SUsbOpen again = service.Open(second);
    ASSERT_EQ(again.fResult, NSPlatform::EUsbOpenResult::kOpened);
    ASSERT_EQ(again.fDevice->WriteBulk(Frame({0x80}, 3)).fResult, NSPlatform::EUsbResult::kOk);
    const NSPlatform::SUsbTransfer identity = again.fDevice->ReadBulk(buffer, 1000);
    ASSERT_EQ(identity.fResult, NSPlatform::EUsbResult::kOk);
    EXPECT_EQ(identity.fCount, 66u);
    EXPECT_EQ(buffer[0], 0x80);
    // Byte 3 of the identity carries the mode, 1 for boot, as in the version record above.
    EXPECT_EQ(buffer[3], 1);
    EXPECT_EQ(sim.GetUpdaterRecord().fIdentityRequests, 1);
}
