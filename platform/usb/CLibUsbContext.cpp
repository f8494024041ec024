/*
 * Starts a libusb session on construction, throwing with libusb's error name on failure, and ends
 * it on destruction.
 */
#include "platform/usb/CLibUsbContext.h"

#include "platform/usb/XUsbTransportError.h"

namespace NSPlatform
{
CLibUsbContext::CLibUsbContext()
{
    const int result = libusb_init(&fContext);
    if (result != LIBUSB_SUCCESS)
        throw XUsbTransportError(libusb_error_name(result));
}

CLibUsbContext::~CLibUsbContext()
{
    libusb_exit(fContext);
}
} // namespace NSPlatform
