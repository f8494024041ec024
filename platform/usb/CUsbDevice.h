#pragma once

#include "platform/clock/CClock.h"
#include "platform/usb/UsbTypes.h"

#include <cstdint>
#include <span>

namespace NSPlatform
{
// One opened device: its interfaces are claimed and its pipes classified.
// Destroying it releases the interfaces and closes the device; the owner
// first stops every thread that reads from it (Abort, then join).
class CUsbDevice
{
public:
    virtual ~CUsbDevice() = default;

    virtual TUsbLocation GetLocation() const = 0;
    virtual bool HasInterruptPipe() const = 0;

    // Any thread, never blocks. The clock on which the device's time passes,
    // which the receive thread's pause between two interrupt reads waits on:
    // real time for an instrument on a cable; for a fake device, the clock
    // its service was made with, so that a test pays no real pause.
    virtual CClock& GetClock() const = 0;

    // Receive thread. Reads one packet from the interrupt-in pipe into the
    // buffer and blocks until one comes, the pipe is aborted, or the device
    // goes. Without an interrupt pipe: kError.
    virtual SUsbTransfer ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer) = 0;

    // Receive or main thread. Reads one transfer from the bulk-in pipe, at
    // most buffer.size() bytes, waiting at most timeoutMs: kOk with the bytes,
    // kNoData when the time passed without any, kError, kDeviceGone, kAborted.
    virtual SUsbTransfer ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) = 0;

    // Main thread. Writes the bytes to the bulk-out pipe, waiting at most
    // kUsbBulkOutTimeoutMs: kOk once all went out, kDeviceGone, or kError
    // (a time-out included).
    virtual SUsbTransfer WriteBulk(std::span<const std::uint8_t> bytes) = 0;

    // Any thread. Ends the reads pending on the interrupt-in and bulk-in pipes
    // with kAborted, and every later read too: an aborted device is only
    // closed. Writes are not affected.
    virtual void Abort() = 0;
};
} // namespace NSPlatform
