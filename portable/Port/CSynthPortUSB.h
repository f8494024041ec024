#pragma once

#include "portable/Port/CSynthPort.h"
#include "portable/Port/TInputMessageHeader.h"
#include "usb/CUSBPortCallbackInterface.h"

#include <array>
#include <cstdint>
#include <span>

// The synth port over USB. Outgoing messages become frames (a 16-bit
// big-endian length, a type byte, the slot-and-flags byte, the session
// byte, the data and a CRC-16) written to the bulk-out pipe on the main
// thread. Incoming messages arrive on the device's receive task as 16-byte
// interrupt packets that carry a short message or announce a long one, read
// from the bulk-in pipe; each is checked (length, CRC), given its
// TInputMessageHeader and pushed whole into the port's receive queue, or,
// for a blink message of an accepted slot, applied to the slot's LED store
// at once.
//
// Lifetime: the device is opened by the constructor (the manager makes the
// port from inside the USB layer's arrival callback) and closed by the
// destructor, which stops and joins the receive task before the synth object
// goes.
//
// Idle sleep: a transfer runs on the USB port while a request waits for its
// answer (IsWaiting), which covers every bank and patch transfer, each a
// chain of requests; the USB layer holds idle sleep off meanwhile. Idle
// tells it after every turn: a request sent between two turns counts from
// the next one, well within any idle timer's minutes.
//
// Threads: SendData and BuildOutputMessage on the main thread, which alone
// owns the send buffer; USBDataReceivedCallback and InterruptHandleData on
// the receive task, which alone owns the receive buffer and the staging area.
class CSynthPortUSB : public CSynthPort, private CUSBPortCallbackInterface
{
public:
    // Frame fields.
    static constexpr std::uint8_t kUSBMessageChannelMask = 0x07;
    static constexpr std::uint8_t kUSBMessageBubbleEndFlag = 0x08;
    static constexpr std::uint8_t kUSBMessageRealTimeFlag = 0x10;
    static constexpr std::uint8_t kUSBMessageBubbleBeginFlag = 0x20;
    static constexpr std::uint8_t kUSBMessageVoidSessionFlag = 0x40;
    static constexpr std::uint8_t kUSBMessageResponseFlag = 0x08;
    static constexpr std::uint8_t kUSBMessageDebug = 0x80; // version request and record
    static constexpr std::uint8_t kUSBMessageFrameType = 0x01;

    // The largest molecule data of one message, the send buffer.
    static constexpr std::size_t kCommandStreamLength = 65535;
    static constexpr std::size_t kReceiveBufferSize = kCommandStreamLength + 12;
    static constexpr std::size_t kSendBufferSize = kCommandStreamLength;
    static constexpr std::size_t kStagingSize = kCommandStreamLength + 12;
    // A frame adds 7 bytes to the data; its length field holds 16 bits.
    static constexpr std::size_t kFrameOverhead = 7;
    static constexpr std::size_t kMaxOutgoingData = kSendBufferSize - kFrameOverhead; // 65,528
    static constexpr std::size_t kVersionRequestLength = 5;
    // Head (type, slot, session) and CRC of a received message; a version
    // record has a type byte and a CRC.
    static constexpr std::size_t kMinimumMessageLength = 5;
    static constexpr std::size_t kMinimumVersionLength = 3;
    // The longest message a type-0 packet carries (bytes 3..15).
    static constexpr std::size_t kMaxInlineType0Length = 13;
    // How long a bulk read waits for an announced message, in ms.
    static constexpr NSVostrane::s32 kBulkReadTimeoutMS = 5000;

    // Opens the device of USB port record usbPort (0 .. count - 1) with this
    // port as its receiver. A failure closes the record again and passes
    // the first exception on (XUSBError): the port is not made.
    CSynthPortUSB(TPortNumber port, signed char usbPort);
    // Closes the device (the receive task stopped and joined), then the
    // synth object goes.
    ~CSynthPortUSB() override;

    signed char GetUSBPort() const { return fUSBPort; }

    // The port's turn, then whether a transfer runs goes to the USB layer.
    void Idle() override;

    // Main thread: the frame of the message through the bulk-out pipe.
    // XMStreamOverflow for more than kMaxOutgoingData data bytes, before
    // anything is written; XUSBError from the pipe passes on.
    NSVostrane::s32 SendData(const COutputMessage& message) override;

    // Receive task: one interrupt packet (kUsbInterruptPacketSize bytes;
    // length and deliver are not used). Nothing escapes: a failure (a ring
    // overrun, a bulk read that brings nothing in kBulkReadTimeoutMS or
    // loses the device) sets the fatal flag.
    void USBDataReceivedCallback(unsigned char* packet, unsigned int length, bool deliver) override;
    // Receive task: checks one received message and queues or applies it.
    // Messages shorter than their head and CRC, and those that fail their
    // CRC, are dropped. XUSBBufferOverRun when the queue has no room.
    void InterruptHandleData(std::span<const unsigned char> message);

    // Writes the message's frame (or the 5-byte version request) into frame;
    // returns its length. XMStreamOverflow when the frame does not fit into
    // frame or the 16-bit length.
    static long BuildOutputMessage(const COutputMessage& message, std::span<unsigned char> frame);
    // The header and data of a checked message (at least its minimum
    // length): the data into data (room for the message's length), the
    // header's size returned. XMStreamOverflow when data has no room.
    static std::uint32_t BuildHeaderAndData(std::span<const unsigned char> message,
                                            TInputMessageHeader& header,
                                            std::span<unsigned char> data);
    // Predicates over a received message of at least the minimum length.
    static bool IsUSBCheckSumOK(std::span<const unsigned char> message);
    static bool IsVersionMessage(std::span<const unsigned char> message);
    static bool IsBlinkMessage(std::span<const unsigned char> message);
    static bool IsReleaseMessage(std::span<const unsigned char> message);

private:
    // The three buffers are left unfilled on purpose: every use reads only
    // the bytes it has just written, so their pages cost memory only as far
    // as the longest message reaches.
    std::array<unsigned char, kReceiveBufferSize> fReceiveBuffer;
    std::array<unsigned char, kSendBufferSize> fSendBuffer;
    signed char fUSBPort;
    // A received message as its header followed by its data: one block.
    std::array<unsigned char, kStagingSize> fStaging;
};
