#pragma once

#include <libusb.h>

namespace NSPlatform
{
// One libusb session, shared by the service and every device it opened, so
// that it ends only after the last of them.
class CLibUsbContext
{
public:
    // Throws XUsbTransportError when libusb does not start.
    CLibUsbContext();
    ~CLibUsbContext();
    CLibUsbContext(const CLibUsbContext&) = delete;
    CLibUsbContext& operator=(const CLibUsbContext&) = delete;

    libusb_context* Get() const { return fContext; }

private:
    libusb_context* fContext = nullptr;
};
} // namespace NSPlatform
