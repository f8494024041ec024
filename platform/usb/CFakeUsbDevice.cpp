/*
 * Passes the transfers and the abort of an opened fake device straight to its shared line, and
 * gives the line back when the device is destroyed, so that another open can claim it.
 */
#include "platform/usb/CFakeUsbDevice.h"

#include <utility>

namespace NSPlatform
{
CFakeUsbDevice::CFakeUsbDevice(std::shared_ptr<CFakeUsbLine> line) : fLine(std::move(line)) {}

CFakeUsbDevice::~CFakeUsbDevice()
{
    fLine->Release();
}

SUsbTransfer CFakeUsbDevice::ReadInterrupt(std::span<std::uint8_t, kUsbInterruptPacketSize> buffer)
{
    return fLine->ReadInterrupt(buffer);
}

SUsbTransfer CFakeUsbDevice::ReadBulk(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs)
{
    return fLine->ReadBulk(buffer, timeoutMs);
}

SUsbTransfer CFakeUsbDevice::WriteBulk(std::span<const std::uint8_t> bytes)
{
    return fLine->WriteBulk(bytes);
}

void CFakeUsbDevice::Abort()
{
    fLine->Abort();
}
} // namespace NSPlatform
