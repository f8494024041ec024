/*
 * Wraps outgoing messages in frames with a length prefix and a CRC, and turns received USB packets
 * back into messages with a header. SendData builds a frame on the main thread and hands it to the
 * USB manager. USBDataReceivedCallback finds the message that a packet holds or announces, and
 * InterruptHandleData checks it, stages header and data as one block, and either applies it as
 * blink data or queues it for Idle. Exceptions on the receiving side become the fatal flag, while
 * those of SendData reach its caller.
 */
#include "portable/Port/CSynthPortUSB.h"

#include "messages/stream/CRC.h"
#include "platform/usb/UsbTypes.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "usb/CUSBManager.h"
#include "usb/XUSBBufferOverRun.h"
#include "usb/XUSBError.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr std::size_t kHeaderSize = TInputMessageHeader::kHeaderSize;

CUSBManager& Manager()
{
    // Throwing suits the constructor, SendData and the bulk read, which cannot go on without a
    // manager. The destructor and Idle must not throw for this reason, so they test the pointer
    // themselves.
    if (CUSBManager::gManager == nullptr)
        throw XUSBError("no USB manager");
    return *CUSBManager::gManager;
}

// Sending and checking share this start value of 0; a different one on either side would make the
// CRCs disagree.
std::uint16_t Crc(std::span<const unsigned char> bytes)
{
    return CRC_Get16(bytes.data(), static_cast<int>(bytes.size()), 0);
}

// High byte first: 300 is stored as 0x01, 0x2C. The position is not checked here, so callers must
// have tested the frame size before.
void PutU16(std::span<unsigned char> out, std::size_t at, std::size_t value)
{
    out[at] = static_cast<unsigned char>(value >> 8);
    out[at + 1] = static_cast<unsigned char>(value);
}

bool IsDataCommand(std::span<const unsigned char> message, std::uint8_t first, std::uint8_t second)
{
    // The first data byte follows the three head bytes; a message without
    // data has none.
    if (message.size() <= CSynthPortUSB::kMinimumMessageLength)
        return false;
    return message[3] == first || message[3] == second;
}
} // namespace

CSynthPortUSB::CSynthPortUSB(TPortNumber port, signed char usbPort)
    : CSynthPort(port, Port::kUSB), fUSBPort(usbPort)
{
    CUSBManager& manager = Manager();
    try
    {
        manager.OpenPort(usbPort, this);
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so this close is
        // what takes the port back from the manager after a failed open.
        try
        {
            manager.ClosePort(usbPort);
        }
        catch (...)
        {
            // The open's failure is the one that tells why.
        }
        throw;
    }
}

CSynthPortUSB::~CSynthPortUSB()
{
    // The receive task reads this port until it is joined: close first.
    if (CUSBManager::gManager == nullptr)
        return;
    try
    {
        CUSBManager::gManager->ClosePort(fUSBPort);
    }
    catch (...)
    {
        // A record that cannot be closed holds no device of this port.
    }
}

void CSynthPortUSB::Idle()
{
    // The base pass may take in an answer or send a request, so IsWaiting is current only after
    // it. A nested call, which does nothing in the base, still reports the present state.
    CSynthPort::Idle();
    if (CUSBManager::gManager != nullptr)
        CUSBManager::gManager->SetTransferRunning(fUSBPort, IsWaiting());
}

NSVostrane::s32 CSynthPortUSB::SendData(const COutputMessage& message)
{
    // An oversized message throws here, before any byte has gone out.
    const long length = BuildOutputMessage(message, fSendBuffer);
    return Manager().TxData(fUSBPort, fSendBuffer.data(), length);
}

long CSynthPortUSB::BuildOutputMessage(const COutputMessage& message,
                                       std::span<unsigned char> frame)
{
    std::size_t length = kVersionRequestLength;
    if (message.IsVersion())
    {
        if (frame.size() < kVersionRequestLength)
            throw XMStreamOverflow();
        frame[2] = kUSBMessageDebug;
        // The request is only a type byte at 2, so the CRC covers that single byte and follows it
        // at 3 and 4.
        PutU16(frame, 3, Crc(frame.subspan(2, 1)));
    }
    else
    {
        // A negative size counts as no data; converted directly to an unsigned type it would
        // become a huge length.
        const auto n = static_cast<std::size_t>(std::max<std::int32_t>(message.GetSize(), 0));
        if (n > kMaxOutgoingData || n + kFrameOverhead > frame.size())
            throw XMStreamOverflow();
        // The slot is masked before the flags are added, so an out-of-range slot cannot set bits
        // outside its own field.
        auto flags = static_cast<unsigned char>(message.GetSlot().fValue & kUSBMessageChannelMask);
        if (message.IsRealtime())
            flags |= kUSBMessageRealTimeFlag;
        if (message.IsBubbleBegin())
            flags |= kUSBMessageBubbleBeginFlag;
        if (message.IsBubbleEnd())
            flags |= kUSBMessageBubbleEndFlag;
        frame[2] = kUSBMessageFrameType;
        frame[3] = flags;
        // A void session has no session number to send: the byte carries the molecule count,
        // marked by the flag.
        frame[4] = message.IsVoidSession() ? static_cast<unsigned char>(message.GetMoleculeCount() |
                                                                        kUSBMessageVoidSessionFlag)
                                           : message.GetSessionNumber();
        if (n > 0)
            std::copy_n(message.GetData(), n, frame.begin() + 5);
        // The CRC covers type, flags, session and data, but not the length prefix. With 4 data
        // bytes it runs over bytes 2 to 8 and is stored at 9 and 10.
        PutU16(frame, 5 + n, Crc(frame.subspan(2, n + 3)));
        length = n + kFrameOverhead;
    }
    // The prefix holds the same total that SendData passes on as the number of bytes to transmit.
    PutU16(frame, 0, length);
    return static_cast<long>(length);
}

void CSynthPortUSB::USBDataReceivedCallback(unsigned char* packet, unsigned int /*length*/,
                                            bool /*deliver*/)
{
    if (packet == nullptr)
        return;
    try
    {
        const std::span<const unsigned char, NSPlatform::kUsbInterruptPacketSize> bytes(
            packet, NSPlatform::kUsbInterruptPacketSize);
        // High byte first: 0x01, 0x2C announces 300 bytes. Only types 0 and 1 use this value; in
        // type 2 these bytes already belong to the message.
        const std::size_t announced = std::size_t{bytes[1]} << 8 | bytes[2];
        // The low two bits of the first byte tell where the message is: in this packet after a
        // length (0), in a bulk transfer still to be read (1), or in this packet right after the
        // first byte (2). Type 3 carries nothing that is used.
        switch (bytes[0] & 3)
        {
        case 0:
            // The message lies in bytes 3..15 or is not taken.
            if (announced <= kMaxInlineType0Length)
                InterruptHandleData(bytes.subspan(3, announced));
            return;
        case 1:
        {
            if (announced == 0)
                return;
            const long got = Manager().RxData(fUSBPort, fReceiveBuffer.data(),
                                              static_cast<long>(announced), kBulkReadTimeoutMS);
            // The CRC is looked for at the end of the message, so bytes read beyond the announced
            // length must be cut off: 302 read for 300 announced passes on 300.
            InterruptHandleData(std::span<const unsigned char>(
                fReceiveBuffer.data(), std::min(static_cast<std::size_t>(got), announced)));
            return;
        }
        case 2:
            // The upper four bits are the length: a first byte of 0x52 is type 2 with 5 bytes, at
            // positions 1 to 5.
            InterruptHandleData(bytes.subspan(1, bytes[0] >> 4));
            return;
        case 3:
            return;
        }
    }
    catch (...)
    {
        // Nothing leaves the receive task: the port ends at its next idle.
        FatalExceptionHandler();
    }
}

void CSynthPortUSB::InterruptHandleData(std::span<const unsigned char> message)
{
    if (message.empty())
        return;
    // A message that is too short or has a wrong CRC is dropped silently and the port stays in
    // use. Testing the length here also keeps BuildHeaderAndData from throwing, which would end
    // the port.
    const std::size_t minimum =
        IsVersionMessage(message) ? kMinimumVersionLength : kMinimumMessageLength;
    if (message.size() < minimum || !IsUSBCheckSumOK(message))
        return;
    TInputMessageHeader header;
    // The data go in behind the space for the header, which is written once its fields are known.
    // Both then form one block that can be queued without another copy; the size counts the header
    // too.
    const std::uint32_t size =
        BuildHeaderAndData(message, header, std::span(fStaging).subspan(kHeaderSize));
    header.Write(std::span<unsigned char, kHeaderSize>(fStaging.data(), kHeaderSize));
    if (header.fKind == TInputMessageHeader::kKindBlink)
    {
        switch (GetBlinkRoute(header.fSlot))
        {
        case EBlinkRoute::kDrop:
            return;
        case EBlinkRoute::kApply:
            // Applied on the receive task without passing through the queue, so the LEDs need not
            // wait for the next Idle. The header is skipped, as the decoder takes data only.
            ApplyBlinkData(header.fSlot, std::span<const unsigned char>(fStaging).subspan(
                                             kHeaderSize, size - kHeaderSize));
            return;
        case EBlinkRoute::kQueue:
            break;
        }
    }
    // A block the queue does not take is not dropped quietly: the exception reaches the callback,
    // which sets the fatal flag.
    if (!InterruptHandleReceivedMessage(fStaging.data(), static_cast<long>(size)))
        throw XUSBBufferOverRun();
}

std::uint32_t CSynthPortUSB::BuildHeaderAndData(std::span<const unsigned char> message,
                                                TInputMessageHeader& header,
                                                std::span<unsigned char> data)
{
    // Starts from the defaults, which a version record keeps for slot, session and response
    // because it carries none of them.
    header = TInputMessageHeader();
    if (IsVersionMessage(message))
    {
        if (message.size() < kMinimumVersionLength)
            throw std::invalid_argument("version record shorter than its type and CRC");
        // The record with its type byte; only the CRC is left out.
        const std::size_t n = message.size() - 2;
        if (n > data.size())
            throw XMStreamOverflow();
        std::copy_n(message.begin(), n, data.begin());
        header.fSize = static_cast<std::uint32_t>(n + kHeaderSize);
        header.fKind = TInputMessageHeader::kKindVersion;
        return header.fSize;
    }
    if (message.size() < kMinimumMessageLength)
        throw std::invalid_argument("message shorter than its head and CRC");
    const std::size_t n = message.size() - kMinimumMessageLength;
    if (n > data.size())
        throw XMStreamOverflow();
    // The three head bytes and the two CRC bytes are left out: a 9-byte message yields 4 data
    // bytes, taken from positions 3 to 6.
    std::copy_n(message.begin() + 3, n, data.begin());
    header.fSize = static_cast<std::uint32_t>(n + kHeaderSize);
    header.fSlot = message[1] & kUSBMessageChannelMask;
    header.fSession = message[2];
    header.fResponse = (message[1] & kUSBMessageResponseFlag) != 0 ? 1 : 0;
    // The kind is read from the first data byte; a message that matches neither test keeps the
    // default kind.
    if (IsBlinkMessage(message))
        header.fKind = TInputMessageHeader::kKindBlink;
    else if (IsReleaseMessage(message))
        header.fKind = TInputMessageHeader::kKindRelease;
    return header.fSize;
}

bool CSynthPortUSB::IsUSBCheckSumOK(std::span<const unsigned char> message)
{
    if (message.size() < 2)
        return false;
    // The CRC starts at byte 0 here, since a received message has no length prefix. Its last two
    // bytes hold the sent value, high byte first: 0x12, 0x34 is 0x1234.
    const std::size_t n = message.size() - 2;
    const std::uint16_t sent = static_cast<std::uint16_t>(message[n] << 8 | message[n + 1]);
    return Crc(message.first(n)) == sent;
}

bool CSynthPortUSB::IsVersionMessage(std::span<const unsigned char> message)
{
    return !message.empty() && message[0] == kUSBMessageDebug;
}

bool CSynthPortUSB::IsBlinkMessage(std::span<const unsigned char> message)
{
    return IsDataCommand(message, kMesBlinkDualBit, kMesBlinkMultiBit);
}

bool CSynthPortUSB::IsReleaseMessage(std::span<const unsigned char> message)
{
    return IsDataCommand(message, kMesPatchRelease, kMesPerformanceRelease);
}
