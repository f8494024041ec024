/*
 * Plays both ends of a pretended USB connection and checks what each end sees. Attach joins a
 * peer, the far end, to the service and returns the line between them; Poll passes arrivals and
 * removals to a listener, and Open yields a device. Reads on that device take what the test queued
 * on the line, while writes and the closing of the device are passed to the peer. Apart from the
 * clock test's extra services, each test works on the fixture's own service, recorder and peer, so
 * nothing carries over from one test to the next.
 */
#include "platform/usb/CFakeUsbService.h"

#include "platform/clock/CSteadyClock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stop_token>
#include <vector>

using namespace NSPlatform;
using Item = CFakeUsbLine::EItem;

namespace
{
// Keeps the reports in the order they came, so a device reported twice shows up as an extra
// element.
struct SRecorder : CUsbListener
{
    std::vector<TUsbLocation> fArrived;
    std::vector<TUsbLocation> fRemoved;
    void UsbDeviceArrived(TUsbLocation location) override { fArrived.push_back(location); }
    void UsbDeviceRemoved(TUsbLocation location) override { fRemoved.push_back(location); }
};

// A far end that records what the host does and answers as told.
struct SPeer : CFakeUsbPeer
{
    std::vector<EUsbOpenResult> fOpenAnswers; // taken first to last, then kOpened
    EUsbResult fWriteAnswer = EUsbResult::kOk;
    std::vector<std::vector<std::uint8_t>> fWritten;
    std::vector<std::uint32_t> fTimeouts;
    int fCloses = 0;

    // Uses up one prepared answer per open attempt. With {kBusy, kError} the first two attempts
    // fail and the third, finding the list empty, succeeds.
    EUsbOpenResult Opening(CFakeUsbLine&) override
    {
        if (fOpenAnswers.empty())
            return EUsbOpenResult::kOpened;
        const EUsbOpenResult answer = fOpenAnswers.front();
        fOpenAnswers.erase(fOpenAnswers.begin());
        return answer;
    }
    // Copies the bytes, because the span merely refers to the writer's memory. The write is
    // recorded even when the answer is a failure.
    EUsbResult BulkOut(CFakeUsbLine&, std::span<const std::uint8_t> bytes) override
    {
        fWritten.emplace_back(bytes.begin(), bytes.end());
        return fWriteAnswer;
    }
    // Remembering the time-out lets a test tell a read that ran dry from one that was ended by a
    // queued item.
    void BulkInTimedOut(CFakeUsbLine&, std::uint32_t timeoutMs) override
    {
        fTimeouts.push_back(timeoutMs);
    }
    void Closed(CFakeUsbLine&) override { ++fCloses; }
};

class CFakeUsbServiceTest : public testing::Test
{
protected:
    // Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. After a
    // failed open the returned pointer may therefore be null.
    std::unique_ptr<CUsbDevice> OpenArrived(TUsbLocation location)
    {
        SUsbOpen open = fService.Open(location);
        EXPECT_EQ(open.fResult, EUsbOpenResult::kOpened) << open.fDetail;
        return std::move(open.fDevice);
    }

    CFakeUsbService fService;
    SRecorder fRecorder;
    SPeer fPeer;
};
} // namespace

TEST_F(CFakeUsbServiceTest, AnnouncedDeviceArrivesOnceAtPoll)
{
    const auto line = fService.Attach(fPeer);
    // Attach does not call the listener; the arrival waits for the next Poll.
    EXPECT_TRUE(fRecorder.fArrived.empty());
    fService.Poll(fRecorder);
    // The scan meets a device that was already reported, and that must not lead to a second
    // arrival.
    fService.ScanPresentDevices();
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fArrived, std::vector<TUsbLocation>{line->GetLocation()});
}

TEST_F(CFakeUsbServiceTest, DeviceAttachedBeforeStartIsFoundOnlyByScan)
{
    // With false the device is present but not announced, like one plugged in before the program
    // started.
    const auto line = fService.Attach(fPeer, false);
    fService.Poll(fRecorder);
    EXPECT_TRUE(fRecorder.fArrived.empty());
    fService.ScanPresentDevices();
    // Two scans before a single Poll must still add up to one arrival.
    fService.ScanPresentDevices();
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fArrived, std::vector<TUsbLocation>{line->GetLocation()});
}

TEST_F(CFakeUsbServiceTest, UnplugIsReportedOnceForThatDeviceOnly)
{
    SPeer other;
    const auto first = fService.Attach(fPeer);
    const auto second = fService.Attach(other);
    fService.Poll(fRecorder);
    second->Unplug();
    // Unplugging a device that is already gone changes nothing, so one removal is expected in
    // spite of two calls and two polls.
    second->Unplug();
    fService.Poll(fRecorder);
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fArrived.size(), 2u);
    EXPECT_EQ(fRecorder.fRemoved, std::vector<TUsbLocation>{second->GetLocation()});
    EXPECT_EQ(fService.Open(second->GetLocation()).fResult, EUsbOpenResult::kDeviceGone);

    // The same instrument plugged in again is a new device.
    const auto again = fService.Attach(other);
    fService.Poll(fRecorder);
    // The fresh location keeps a host that still holds the old one from reaching the new device by
    // mistake.
    EXPECT_NE(again->GetLocation(), second->GetLocation());
    EXPECT_EQ(fRecorder.fArrived.back(), again->GetLocation());
}

TEST_F(CFakeUsbServiceTest, OpenTakesThePeersAnswerAndOneOpenAtATime)
{
    const auto line = fService.Attach(fPeer);
    fService.Poll(fRecorder);
    // Two answers for three attempts: the third open finds the list empty and gets kOpened from
    // the peer.
    fPeer.fOpenAnswers = {EUsbOpenResult::kBusy, EUsbOpenResult::kError};
    EXPECT_EQ(fService.Open(line->GetLocation()).fResult, EUsbOpenResult::kBusy);
    EXPECT_EQ(fService.Open(line->GetLocation()).fResult, EUsbOpenResult::kError);
    auto device = OpenArrived(line->GetLocation());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetLocation(), line->GetLocation());
    // The prepared answers are used up, so the peer would say kOpened. This kBusy comes from the
    // service, because the device is still held.
    EXPECT_EQ(fService.Open(line->GetLocation()).fResult, EUsbOpenResult::kBusy);
    // Destroying the device is what closes it: the peer hears of it once, and the location can be
    // opened again.
    device.reset();
    EXPECT_EQ(fPeer.fCloses, 1);
    EXPECT_NE(OpenArrived(line->GetLocation()), nullptr);
}

TEST_F(CFakeUsbServiceTest, ReadsTakeWhatTheFarEndQueued)
{
    const auto line = fService.Attach(fPeer);
    fService.Poll(fRecorder);
    auto device = OpenArrived(line->GetLocation());

    const std::uint8_t packet[] = {0x52, 1, 2, 3, 4, 5};
    line->QueueInterrupt(Item::kData, packet);
    std::array<std::uint8_t, kUsbInterruptPacketSize> interrupt;
    // The filler makes the later check of interrupt[6] meaningful: a zero there must have been
    // written by the read.
    interrupt.fill(0xEE);
    SUsbTransfer got = device->ReadInterrupt(interrupt);
    EXPECT_EQ(got.fResult, EUsbResult::kOk);
    // The count is the full packet size although six bytes were queued, since the padding counts
    // as read.
    EXPECT_EQ(got.fCount, kUsbInterruptPacketSize);
    EXPECT_EQ(interrupt[0], 0x52);
    EXPECT_EQ(interrupt[5], 5);
    EXPECT_EQ(interrupt[6], 0) << "the rest of a short packet reads as zero";

    const std::uint8_t bulk[] = {9, 8, 7};
    line->QueueBulkIn(Item::kData, bulk);
    // Each read takes one item in queue order: the first gets the three bytes, the second meets
    // the stall, and the third finds nothing left.
    line->QueueBulkIn(Item::kStall);
    std::vector<std::uint8_t> big(8, 0);
    got = device->ReadBulk(big, 1000);
    EXPECT_EQ(got.fResult, EUsbResult::kOk);
    EXPECT_EQ(got.fCount, 3u) << "a short read gives what came";
    EXPECT_EQ(big[2], 7);
    EXPECT_EQ(device->ReadBulk(big, 1000).fResult, EUsbResult::kError);
    // Neither the data nor the stall made a read wait, so the peer has not heard of a time-out
    // yet.
    EXPECT_TRUE(fPeer.fTimeouts.empty());
    EXPECT_EQ(device->ReadBulk(big, 1000).fResult, EUsbResult::kNoData);
    EXPECT_EQ(fPeer.fTimeouts, std::vector<std::uint32_t>{1000});

    std::vector<std::uint8_t> small(2, 0);
    // Three bytes meet a buffer of two. The read fails as a whole instead of handing over the
    // first two.
    line->QueueBulkIn(Item::kData, bulk);
    EXPECT_EQ(device->ReadBulk(small, 1000).fResult, EUsbResult::kError)
        << "more bytes than the buffer holds overflow";
}

TEST_F(CFakeUsbServiceTest, WritesGoToTheFarEnd)
{
    const auto line = fService.Attach(fPeer);
    fService.Poll(fRecorder);
    auto device = OpenArrived(line->GetLocation());
    const std::vector<std::uint8_t> frame = {0, 5, 0x80, 0x12, 0x34};
    SUsbTransfer sent = device->WriteBulk(frame);
    EXPECT_EQ(sent.fResult, EUsbResult::kOk);
    EXPECT_EQ(sent.fCount, 5u);
    EXPECT_EQ(fPeer.fWritten, std::vector<std::vector<std::uint8_t>>{frame});

    fPeer.fWriteAnswer = EUsbResult::kError;
    EXPECT_EQ(device->WriteBulk(frame).fResult, EUsbResult::kError);
    // Abort concerns reads: the write after it still succeeds, while interrupt and bulk reads both
    // end with kAborted although nothing was queued.
    device->Abort();
    fPeer.fWriteAnswer = EUsbResult::kOk;
    EXPECT_EQ(device->WriteBulk(frame).fResult, EUsbResult::kOk) << "abort leaves writes alone";
    std::array<std::uint8_t, kUsbInterruptPacketSize> interrupt{};
    EXPECT_EQ(device->ReadInterrupt(interrupt).fResult, EUsbResult::kAborted);
    EXPECT_EQ(device->ReadBulk(interrupt, 1000).fResult, EUsbResult::kAborted);
}

TEST_F(CFakeUsbServiceTest, UnplugDuringABulkReadEndsItAndIsReported)
{
    const auto line = fService.Attach(fPeer);
    fService.Poll(fRecorder);
    auto device = OpenArrived(line->GetLocation());
    // Queueing the unplug as an item makes it happen inside the read, which needs no second
    // thread.
    line->QueueBulkIn(Item::kUnplug);
    std::vector<std::uint8_t> buffer(64);
    EXPECT_EQ(device->ReadBulk(buffer, 1000).fResult, EUsbResult::kDeviceGone);
    const std::vector<std::uint8_t> frame = {1};
    EXPECT_EQ(device->WriteBulk(frame).fResult, EUsbResult::kDeviceGone);
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fRemoved, std::vector<TUsbLocation>{line->GetLocation()});
}

// A service's devices keep its time: by default a headless clock of its own,
// the same for all its devices, which stands still until a wait on it jumps
// (no real time, and not the program's clock); else the clock it was made
// with.
TEST_F(CFakeUsbServiceTest, DevicesKeepTheTimeOfTheirService)
{
    SPeer other;
    const auto first = fService.Attach(fPeer);
    const auto second = fService.Attach(other);
    fService.Poll(fRecorder);
    auto a = OpenArrived(first->GetLocation());
    auto b = OpenArrived(second->GetLocation());
    CClock& own = a->GetClock();
    // Comparing addresses proves that both devices share one clock object, not just that two
    // clocks show the same time.
    EXPECT_EQ(&b->GetClock(), &own);
    EXPECT_NE(&own, &CSteadyClock::Get());
    EXPECT_NE(&own, &CClock::Current());
    EXPECT_EQ(own.Microseconds(), 0u);
    std::stop_source stop;
    // No stop is requested, so the wait runs to its end and returns true. The jump to 10000 made
    // through one device is then visible through the other.
    EXPECT_TRUE(own.WaitUntil(10000, stop.get_token()));
    EXPECT_EQ(b->GetClock().Microseconds(), 10000u);

    // The second clock belongs to fService, which outlives the loop, so the service made from it
    // has a valid clock throughout.
    for (CClock* given : std::initializer_list<CClock*>{&CSteadyClock::Get(), &own})
    {
        CFakeUsbService service(*given);
        const auto line = service.Attach(fPeer);
        service.Poll(fRecorder);
        SUsbOpen open = service.Open(line->GetLocation());
        // An ASSERT, because the next line dereferences the device.
        ASSERT_EQ(open.fResult, EUsbOpenResult::kOpened);
        EXPECT_EQ(&open.fDevice->GetClock(), given);
    }
}
