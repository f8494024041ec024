/*
 * Checks what wakes a thread that is blocked in an interrupt read on the fake USB line: an abort,
 * an unplug or a packet. SetUp opens a device, starts the reader and returns once it is blocked;
 * the test then causes one event and collects the outcome with Join.
 */
#include "platform/usb/CFakeUsbService.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

using namespace NSPlatform;

namespace
{
struct SPeer : CFakeUsbPeer
{
    EUsbOpenResult Opening(CFakeUsbLine&) override { return EUsbOpenResult::kOpened; }
    EUsbResult BulkOut(CFakeUsbLine&, std::span<const std::uint8_t>) override
    {
        return EUsbResult::kOk;
    }
    void BulkInTimedOut(CFakeUsbLine&, std::uint32_t) override {}
    void Closed(CFakeUsbLine&) override {}
};

struct SRecorder : CUsbListener
{
    std::vector<TUsbLocation> fRemoved;
    void UsbDeviceArrived(TUsbLocation) override {}
    void UsbDeviceRemoved(TUsbLocation location) override { fRemoved.push_back(location); }
};

// A receive thread parked in an interrupt read, and what ends its read.
class ConcurrencyFakeUsbLine : public testing::Test
{
protected:
    // The order matters: the device must be open before the reader starts using it, and the reader
    // must be blocked before the test acts. Otherwise the event could come before the read and no
    // waking would be tested.
    void SetUp() override
    {
        fLine = fService.Attach(fPeer);
        fService.Poll(fRecorder);
        SUsbOpen open = fService.Open(fLine->GetLocation());
        ASSERT_EQ(open.fResult, EUsbOpenResult::kOpened);
        fDevice = std::move(open.fDevice);
        fReader = std::thread([this] { fResult = fDevice->ReadInterrupt(fPacket).fResult; });
        fLine->WaitForBlockedInterruptRead();
    }

    // The join makes the reader's writes to fResult and fPacket visible here without a lock. Each
    // test calls it once, since destroying a std::thread that is still joinable ends the program.
    EUsbResult Join()
    {
        fReader.join();
        return fResult;
    }

    CFakeUsbService fService;
    SRecorder fRecorder;
    SPeer fPeer;
    std::shared_ptr<CFakeUsbLine> fLine;
    std::unique_ptr<CUsbDevice> fDevice;
    std::array<std::uint8_t, kUsbInterruptPacketSize> fPacket{};
    std::thread fReader;
    // Starts with a value that none of the tests expects, so a read that stored nothing would be
    // noticed.
    EUsbResult fResult = EUsbResult::kError;
};
} // namespace

TEST_F(ConcurrencyFakeUsbLine, AbortEndsABlockedRead)
{
    fDevice->Abort();
    EXPECT_EQ(Join(), EUsbResult::kAborted);
}

TEST_F(ConcurrencyFakeUsbLine, UnplugEndsABlockedReadAndIsReportedOnce)
{
    // Unplugs from a third thread, which is joined at once, so the unplug is complete before the
    // reader is collected.
    std::thread([this] { fLine->Unplug(); }).join();
    EXPECT_EQ(Join(), EUsbResult::kDeviceGone);
    fService.Poll(fRecorder);
    fService.Poll(fRecorder);
    EXPECT_EQ(fRecorder.fRemoved, std::vector<TUsbLocation>{fLine->GetLocation()});
}

TEST_F(ConcurrencyFakeUsbLine, APacketWakesABlockedRead)
{
    const std::uint8_t packet[] = {0x23, 0x80};
    fLine->QueueInterrupt(CFakeUsbLine::EItem::kData, packet);
    EXPECT_EQ(Join(), EUsbResult::kOk);
    // Looked at after Join, when the reader no longer writes to the packet.
    EXPECT_EQ(fPacket[0], 0x23);
    EXPECT_EQ(fPacket[1], 0x80);
}
