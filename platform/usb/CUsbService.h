#pragma once

#include "platform/usb/CUsbDevice.h"
#include "platform/usb/CUsbListener.h"
#include "platform/usb/UsbTypes.h"

#include <memory>

namespace NSPlatform
{
struct SUsbOpen
{
    EUsbOpenResult fResult = EUsbOpenResult::kError;
    std::unique_ptr<CUsbDevice> fDevice; // set for kOpened only
    std::string fDetail;                 // what failed, otherwise empty
};

// Finds the devices of one vendor and product id, follows their arrivals and
// removals, and opens them. Every operation runs on the main thread; arrivals
// and removals noticed elsewhere are queued until the next Poll.
class CUsbService
{
public:
    virtual ~CUsbService() = default;

    // Queues an arrival for every matching device attached now that has not
    // been reported yet. Devices attached before the service was made are
    // found only this way.
    virtual void ScanPresentDevices() = 0;

    // Delivers the queued arrivals and removals to the listener, in order.
    virtual void Poll(CUsbListener& listener) = 0;

    // Opens a device that has arrived and not been removed: configuration,
    // every interface claimed, pipes classified. kBusy when another program
    // holds it (the caller may try again).
    virtual SUsbOpen Open(TUsbLocation location) = 0;
};
} // namespace NSPlatform
