#pragma once

#include "platform/usb/UsbTypes.h"

namespace NSPlatform
{
// Told of matching devices that come and go. Called on the main thread only,
// from CUsbService::Poll; each device arrives once and is removed at most
// once, after its arrival.
class CUsbListener
{
public:
    virtual void UsbDeviceArrived(TUsbLocation location) = 0;
    virtual void UsbDeviceRemoved(TUsbLocation location) = 0;

protected:
    ~CUsbListener() = default;
};
} // namespace NSPlatform
