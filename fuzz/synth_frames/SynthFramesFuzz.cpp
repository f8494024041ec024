// The synth port's receive path: interrupt packets (with the bulk data a
// type-1 packet announces) and whole messages handed to a USB synth port as
// its receive task hands them, then the messages taken out on the main
// thread, version records decoded. Each script byte chooses an operation;
// the bytes after it give its contents. Nothing may escape the packet
// callback; a whole message may only be refused with XUSBBufferOverRun (the
// ring is full), after which the ring is flushed; every message taken out
// must be one the port could have queued.

#include "fuzz/FuzzSupport.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CSynthPortUSB.h"
#include "portable/Port/SVersionMessage.h"
#include "tests/support/SynthPortRig.h"
#include "usb/CUSBManager.h"
#include "usb/XUSBBufferOverRun.h"

#include <array>
#include <memory>
#include <span>

namespace
{

// The port with its ring's reading side in reach.
class CFuzzPort final : public CSynthPortUSB
{
public:
    using CSynthPortUSB::CSynthPortUSB;
    std::unique_ptr<CInputMessage> Pop() { return PopNextCompleteMessage(); }
    void Empty() { CMessageInput::Flush(); }
};

using CRig = NSTestSupport::TSynthPortRig<CFuzzPort>;

CRig& Rig()
{
    static CRig rig;
    return rig;
}

// A message taken out must have a header the port makes: its size counts
// its data, its kind is one of four, a version record starts with its type
// byte and decodes, others carry three slot bits.
void Check(const CInputMessage& message)
{
    if (message.GetSize() < 0 ||
        static_cast<std::size_t>(message.GetSize()) > CSynthPortUSB::kCommandStreamLength)
        NSFuzz::Fail("a message larger than a frame can carry");
    if ((message.GetData() == nullptr) != (message.GetSize() == 0))
        NSFuzz::Fail("data and size disagree");
    const std::span<const unsigned char> data(message.GetData(),
                                              static_cast<std::size_t>(message.GetSize()));
    if (message.IsVersion())
    {
        if (data.empty() || data[0] != CSynthPortUSB::kUSBMessageDebug)
            NSFuzz::Fail("a version record without its type byte");
        const CSynthPort::CSynthInfo info(SVersionMessage::Decode(data));
        if (info.fMode > CSynthPort::CSynthInfo::kModeOther)
            NSFuzz::Fail("a mode outside 0..2");
        return;
    }
    if (message.IsBlink() && (data.empty() || !(data[0] == 0x39 || data[0] == 0x3A)))
        NSFuzz::Fail("a blink message without its command");
    if (message.IsRelease() && (data.empty() || !(data[0] == 0x38 || data[0] == 0x1F)))
        NSFuzz::Fail("a release message without its command");
}

void Drain(CFuzzPort& port)
{
    while (std::unique_ptr<CInputMessage> message = port.Pop())
        Check(*message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CRig& rig = Rig();
    CFuzzPort& port = rig.Port();
    port.Empty();
    NSFuzz::CInputReader input(data, size);
    while (!input.AtEnd())
    {
        switch (input.Byte() % 3)
        {
        case 0:
        {
            // A packet; a type-1 packet's bulk data (a 16-bit count of
            // bytes) is on the pipe before it.
            std::size_t taken = 0;
            std::array<unsigned char, 16> packet{};
            const std::uint8_t* bytes = input.Take(packet.size(), taken);
            std::copy(bytes, bytes + taken, packet.begin());
            if ((packet[0] & 3) == 1)
            {
                const std::uint8_t* bulk = input.Take(input.Word(), taken);
                if (taken > 0)
                    rig.Line().QueueBulkIn(NSPlatform::CFakeUsbLine::EItem::kData,
                                           std::span(bulk, taken));
            }
            // Nothing leaves the callback.
            port.USBDataReceivedCallback(packet.data(), 0, true);
            break;
        }
        case 1:
        {
            // A whole message as a bulk read brings it.
            std::size_t taken = 0;
            const std::uint8_t* bytes = input.Take(input.Word(), taken);
            const NSFuzz::CExactBytes message(bytes, taken);
            try
            {
                port.InterruptHandleData(std::span(message.Data(), message.Size()));
            }
            catch (const XUSBBufferOverRun&)
            {
                port.Empty();
            }
            break;
        }
        case 2:
            Drain(port);
            break;
        }
    }
    Drain(port);
    return 0;
}
