#pragma once

#include "platform/usb/CLibUsbContext.h"
#include "platform/usb/CUsbService.h"
#include "platform/usb/SUsbEndpointMap.h"

#include <memory>
#include <mutex>
#include <vector>

namespace NSPlatform
{
// A device opened through libusb. Reads may block on the receive thread
// while the main thread writes; Abort ends them from any thread.
class CLibUsbDevice final : public CUsbDevice
{
public:
    // Opens the device: configuration index 0 made active, every interface
    // of it claimed (a kernel driver is detached meanwhile), the device reset,
    // the pipes classified.
    static SUsbOpen Open(const std::shared_ptr<CLibUsbContext>& context, libusb_device* device,
                         TUsbLocation location);

    ~CLibUsbDevice() override;

    TUsbLocation GetLocation() const override { return fLocation; }
    bool HasInterruptPipe() const override { return fPipes.fInterrupt != 0; }
    // The real clock: an instrument on a cable waits in real time.
    CClock& GetClock() const override;
    SUsbTransfer ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer) override;
    SUsbTransfer ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override;
    SUsbTransfer WriteBulk(std::span<const std::uint8_t> bytes) override;
    void Abort() override;

    // The result of a finished transfer: its libusb status, its direction,
    // the bytes moved of those asked for, and whether the device was
    // aborted meanwhile. A read that times out is no data (or the bytes
    // that came); a write must move every byte.
    static SUsbTransfer ResultOf(libusb_transfer_status status, bool read, std::size_t count,
                                 std::size_t length, bool aborted);

private:
    CLibUsbDevice(std::shared_ptr<CLibUsbContext> context, libusb_device_handle* handle,
                  TUsbLocation location);

    // Submits one transfer and handles libusb events until it completes.
    // A read is registered for Abort.
    SUsbTransfer Transfer(std::uint8_t endpoint, unsigned char type, std::uint8_t* data,
                          std::size_t length, unsigned int timeoutMs, bool read);

    std::shared_ptr<CLibUsbContext> fContext;
    libusb_device_handle* fHandle; // owned
    TUsbLocation fLocation;
    SUsbEndpointMap fPipes;
    std::vector<int> fClaimed; // interface numbers

    std::mutex fAbortLock; // guards fAborted and fPendingReads
    bool fAborted = false;
    std::vector<libusb_transfer*> fPendingReads;
};
} // namespace NSPlatform
