#include "platform/usb/CLibUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSPlatform;

namespace
{
struct SRecorder : CUsbListener
{
    std::vector<TUsbLocation> fArrived;
    std::vector<TUsbLocation> fRemoved;
    void UsbDeviceArrived(TUsbLocation location) override { fArrived.push_back(location); }
    void UsbDeviceRemoved(TUsbLocation location) override { fRemoved.push_back(location); }
};
} // namespace

// No instrument is attached where the tests run: the service starts, scans
// the bus, polls, and finds nothing to open.
TEST(CLibUsbService, EnumeratesWithoutAnInstrument)
{
    CLibUsbService service(kUsbInstrumentVendorId, 2);
    SRecorder recorder;
    service.ScanPresentDevices();
    service.Poll(recorder);
    service.Poll(recorder);
    EXPECT_TRUE(recorder.fArrived.empty());
    EXPECT_TRUE(recorder.fRemoved.empty());

    const SUsbOpen open = service.Open(1);
    EXPECT_EQ(open.fResult, EUsbOpenResult::kDeviceGone);
    EXPECT_EQ(open.fDevice, nullptr);
}
