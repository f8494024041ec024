// The MIDI port's system-exclusive receive path without a port: whole
// messages converted into queue blocks, fragments joined by the collector
// and pushed into a receive queue, the messages taken out again, and
// outgoing messages packed and read back. Each script byte chooses an
// operation; the bytes after it give its contents:
//   0  staging room (16 bits), length (16 bits), a whole message: converted
//   1  length (16 bits), a fragment: handed to the collector
//   2  the queue drained
//   3  flags, session, length (16 bits), data: packed and read back
// Nothing may throw but the codec's documented XMStreamOverflow (which a
// script never provokes); every block must be one the codec could have made.

#include "fuzz/FuzzSupport.h"
#include "messages/stream/CRC.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CMessageInput.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSysexFragmentCollector.h"
#include "portable/Port/SysexCodec.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

namespace
{
constexpr std::size_t kHeaderSize = TInputMessageHeader::kHeaderSize;

bool IsKnownKind(std::uint8_t kind)
{
    return kind == TInputMessageHeader::kKindOther || kind == TInputMessageHeader::kKindBlink ||
           kind == TInputMessageHeader::kKindVersion;
}

// A header and data the codec makes: three slot bits at most, a response
// bit, one of its three kinds, a version reply of 12 bytes, a blink message
// that starts with its command.
void CheckMessage(const TInputMessageHeader& header, std::span<const std::uint8_t> data)
{
    if (header.fSize != kHeaderSize + data.size())
        NSFuzz::Fail("a header whose size is not its block's");
    if (header.fSlot > SysexCodec::kSysexChannelMask || header.fResponse > 1)
        NSFuzz::Fail("a slot or response outside its bits");
    if (!IsKnownKind(header.fKind))
        NSFuzz::Fail("a kind the codec never gives");
    if (header.fKind == TInputMessageHeader::kKindVersion &&
        data.size() != SysexCodec::kVersionDataLength)
        NSFuzz::Fail("a version reply that is not 12 bytes");
    if (header.fKind == TInputMessageHeader::kKindBlink &&
        (data.empty() ||
         !(data[0] == SysexCodec::kMesBlinkDualBit || data[0] == SysexCodec::kMesBlinkMultiBit)))
        NSFuzz::Fail("a blink message without its command");
}

void Convert(std::span<const std::uint8_t> sysex, std::size_t room)
{
    // Of exactly the room, so that a write past it is reported; not cleared
    // (up to 64 KiB an operation), since only what the conversion wrote is
    // read back, and a byte it left out then shows as the allocator's fill.
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const std::size_t n = SysexCodec::ConvertSysex(sysex, std::span(block.get(), room));
    const std::optional<TInputMessageHeader> header = SysexCodec::GetHeaderFromSysex(sysex);
    const bool takes = header && header->fSize <= room && SysexCodec::IsMIDICheckSumOK(sysex);
    if ((n != 0) != takes)
        NSFuzz::Fail("a conversion that disagrees with the header and the checksum");
    if (n == 0)
        return;
    if (n > room || sysex.front() != SysexCodec::kMidiSysex ||
        sysex.back() != SysexCodec::kMidiEofSysex)
        NSFuzz::Fail("a block from a message that is not whole, or past its room");
    const TInputMessageHeader read = TInputMessageHeader::Read(
        std::span<const std::uint8_t, kHeaderSize>(block.get(), kHeaderSize));
    if (read.fSize != header->fSize || read.fKind != header->fKind)
        NSFuzz::Fail("a block whose header is not the message's");
    CheckMessage(read, std::span<const std::uint8_t>(block.get() + kHeaderSize, n - kHeaderSize));
}

void Drain(CMessageInput& queue)
{
    while (const std::unique_ptr<CInputMessage> message = queue.PopNextCompleteMessage())
    {
        if (message->GetSize() < 0 || static_cast<std::size_t>(message->GetSize()) >
                                          CSysexFragmentCollector::kCollectBufferSize)
            NSFuzz::Fail("a message larger than the collector holds");
        if ((message->GetData() == nullptr) != (message->GetSize() == 0))
            NSFuzz::Fail("data and size disagree");
        if (message->GetSlot().fValue > SysexCodec::kSysexChannelMask)
            NSFuzz::Fail("a slot outside its two bits");
        if (message->IsBlink() && !(message->GetData()[0] == SysexCodec::kMesBlinkDualBit ||
                                    message->GetData()[0] == SysexCodec::kMesBlinkMultiBit))
            NSFuzz::Fail("a blink message without its command");
        if (message->IsVersion() &&
            message->GetSize() != static_cast<std::int32_t>(SysexCodec::kVersionDataLength))
            NSFuzz::Fail("a version reply that is not 12 bytes");
    }
}

// An outgoing message from the script, packed, must be one system-exclusive
// message that reads back as its own slot, session and data.
void RoundTrip(std::uint8_t flags, std::uint8_t session, std::span<const std::uint8_t> data)
{
    TOutputMessageHeader header;
    header.fSize = static_cast<std::uint32_t>(kHeaderSize + data.size());
    header.fSlot = flags & 0x07;
    header.fSession = session;
    header.fFlags = (flags >> 3) & 0x03;
    header.fKind = (flags & 0x20) != 0 ? TOutputMessageHeader::kKindRealtime
                                       : TOutputMessageHeader::kKindOrdinary;
    header.fMoleculeCount = flags;
    header.f8to7 = (flags & 0x40) != 0 ? 1 : 0;
    const COutputMessage message(header, data.empty() ? nullptr : data.data());
    const std::size_t length = SysexCodec::GetSysexLength(message);
    const auto sysex = std::make_unique<std::uint8_t[]>(length);
    if (SysexCodec::PackSysex(message, flags, session, std::span(sysex.get(), length)) != length)
        NSFuzz::Fail("a packed message of another length than announced");
    const std::span<const std::uint8_t> bytes(sysex.get(), length);
    if (bytes.front() != SysexCodec::kMidiSysex || bytes.back() != SysexCodec::kMidiEofSysex ||
        std::any_of(bytes.begin() + 1, bytes.end() - 1, [](std::uint8_t b) { return b >= 0x80; }))
        NSFuzz::Fail("a packed message that is not one system-exclusive message");
    const std::size_t room = kHeaderSize + data.size() + 1;
    const auto block = std::make_unique<std::uint8_t[]>(room);
    const std::size_t n = SysexCodec::ConvertSysex(bytes, std::span(block.get(), room));
    if (n < kHeaderSize + data.size() ||
        !std::equal(data.begin(), data.end(), block.get() + kHeaderSize))
        NSFuzz::Fail("a packed message that does not read back as its data");
    const TInputMessageHeader read = TInputMessageHeader::Read(
        std::span<const std::uint8_t, kHeaderSize>(block.get(), kHeaderSize));
    const std::uint8_t sessionByte =
        message.IsVoidSession() ? static_cast<std::uint8_t>(SysexCodec::kSysexVoidSessionFlag |
                                                            (flags & SysexCodec::kSysexCountMask))
                                : message.GetSessionNumber();
    if (read.fSlot != (message.GetSlot().fValue & SysexCodec::kSysexChannelMask) ||
        read.fSession != sessionByte)
        NSFuzz::Fail("a packed message that reads back with another slot or session");
}
// The receive queue, one for the process: its ring is 256 KiB, and making
// and clearing one for every input cost more than most inputs. Each input
// finds it as made (CMessageInput::Reset: empty, not overrun, its blocks
// stored from where a new ring's are), so that inputs stay independent.
CMessageInput& FreshQueue()
{
    static CMessageInput queue;
    queue.Reset();
    return queue;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CRC_Init();
    CMessageInput& queue = FreshQueue();
    CSysexFragmentCollector collector(queue);
    NSFuzz::CInputReader input(data, size);
    while (!input.AtEnd())
    {
        switch (input.Byte() % 4)
        {
        case 0:
        {
            const std::size_t room = input.Word();
            std::size_t taken = 0;
            const std::uint8_t* bytes = input.Take(input.Word(), taken);
            const NSFuzz::CExactBytes message(bytes, taken);
            Convert(std::span<const std::uint8_t>(message.Data(), message.Size()), room);
            break;
        }
        case 1:
        {
            std::size_t taken = 0;
            const std::uint8_t* bytes = input.Take(input.Word(), taken);
            const NSFuzz::CExactBytes fragment(bytes, taken);
            collector.InterruptAddMessageFragment(
                std::span<const std::uint8_t>(fragment.Data(), fragment.Size()));
            break;
        }
        case 2:
            Drain(queue);
            break;
        case 3:
        {
            const std::uint8_t flags = input.Byte();
            const std::uint8_t session = input.Byte();
            std::size_t taken = 0;
            const std::uint8_t* bytes = input.Take(input.Word(), taken);
            const NSFuzz::CExactBytes payload(bytes, taken);
            RoundTrip(flags, session,
                      std::span<const std::uint8_t>(payload.Data(), payload.Size()));
            break;
        }
        }
    }
    Drain(queue);
    return 0;
}
