#pragma once

#include "platform/usb/UsbTypes.h"

#include <vector>

// The devices ever reported to the USB device manager, by location, in the
// order they arrived. The manager only adds to it; it is cleared when the
// manager goes. Main thread only.
class CUSBDeviceDriverList
{
public:
    struct CUSBDeviceDriver
    {
        NSPlatform::TUsbLocation fDeviceId = 0;
    };

    void Add(NSPlatform::TUsbLocation id);
    // Removes the first record with that id, if any.
    void Remove(NSPlatform::TUsbLocation id);
    bool IsMember(NSPlatform::TUsbLocation id) const;
    void Clear() { fDrivers.clear(); }
    int GetCount() const { return static_cast<int>(fDrivers.size()); }
    // The id at 0 .. GetCount() - 1; XUSBError for another index.
    NSPlatform::TUsbLocation GetNativeId(int index) const;
    // The index of the first record with that id; 0 when there is none.
    int GetIndex(NSPlatform::TUsbLocation id) const;

private:
    std::vector<CUSBDeviceDriver> fDrivers;
};
