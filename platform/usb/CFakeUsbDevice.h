#pragma once

#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CUsbDevice.h"

#include <memory>

namespace NSPlatform
{
// The host side of an opened fake device: every transfer goes to its line.
class CFakeUsbDevice final : public CUsbDevice
{
public:
    // The line has been claimed for this device; the destructor releases it.
    explicit CFakeUsbDevice(std::shared_ptr<CFakeUsbLine> line);
    ~CFakeUsbDevice() override;

    TUsbLocation GetLocation() const override { return fLine->GetLocation(); }
    bool HasInterruptPipe() const override { return true; }
    CClock& GetClock() const override { return fLine->GetClock(); }
    SUsbTransfer ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer) override;
    SUsbTransfer ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override;
    SUsbTransfer WriteBulk(std::span<const std::uint8_t> bytes) override;
    void Abort() override;

private:
    std::shared_ptr<CFakeUsbLine> fLine;
};
} // namespace NSPlatform
