#pragma once

#include "platform/usb/UsbTypes.h"

#include <cstdint>
#include <span>

namespace NSPlatform
{
class CFakeUsbLine;

// The far end of a fake USB cable: an in-process instrument. It answers the
// host through its line (CFakeUsbLine) by queueing packets and bulk data.
// Its operations are called on the host thread that does the transfer,
// without any lock of the line held, so they may queue on the line.
class CFakeUsbPeer
{
public:
    // An open of the device: kOpened, or kBusy / kError to refuse it.
    virtual EUsbOpenResult Opening(CFakeUsbLine& line) = 0;

    // The host wrote one bulk-out transfer. Answers kOk, or an injected
    // kError (a stall; a time-out after kUsbBulkOutTimeoutMs of its clock).
    virtual EUsbResult BulkOut(CFakeUsbLine& line, std::span<const std::uint8_t> bytes) = 0;

    // A bulk-in read found nothing queued: its time-out passes on the far
    // end's clock, and the read reports no data.
    virtual void BulkInTimedOut(CFakeUsbLine& line, std::uint32_t timeoutMs) = 0;

    // The host closed the device.
    virtual void Closed(CFakeUsbLine& line) = 0;

protected:
    ~CFakeUsbPeer() = default;
};
} // namespace NSPlatform
