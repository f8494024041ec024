// The USB receive path: blocks pushed into a port's message input and the
// messages taken out of it, and the bare ring under it, driven by a script
// and checked against a plain model of what must come out. Each script byte
// chooses an operation; the bytes after it give its sizes and contents. A
// block whose header does not give its size is refused with
// std::invalid_argument, as documented; everything else must agree with the
// model.

#include "fuzz/FuzzSupport.h"
#include "portable/Port/CCircularBuffer.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CMessageInput.h"
#include "portable/Port/TInputMessageHeader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{

using TBlock = std::vector<unsigned char>;

// The largest block or push a script makes: a 16-bit count of 8 bytes.
constexpr std::uint32_t kMaxPush = 0xFFFF * 8;

// n bytes of the running pattern from byte k on: byte k is k mod 251.
const std::uint8_t* Pattern(std::uint32_t k, std::uint32_t n)
{
    static const std::vector<std::uint8_t> pattern = []
    {
        std::vector<std::uint8_t> bytes(kMaxPush + 251);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i % 251);
        return bytes;
    }();
    if (n > kMaxPush)
        NSFuzz::Fail("a push larger than the script can make");
    return pattern.data() + k % 251;
}

constexpr std::uint32_t kHeaderSize = TInputMessageHeader::kHeaderSize;

// The message input and what it must hand out: the blocks it accepted since
// the last flush, unless it has overrun.
class CMessageModel
{
public:
    // A flushed input holds nothing, as a new one: the input is made once
    // (its ring is large) and flushed for every script.
    explicit CMessageModel(CMessageInput& input) : fInput(input) { fInput.Flush(); }

    void Push(TBlock block)
    {
        bool accepted = false;
        try
        {
            accepted = fInput.InterruptHandleReceivedMessage(block.data(),
                                                             static_cast<long>(block.size()));
        }
        catch (const std::invalid_argument&)
        {
            return;
        }
        const bool fits = !fOverRun && block.size() <= CCircularBuffer::kCapacity - fHeld;
        if (accepted != fits)
            NSFuzz::Fail("a push was accepted against the ring's room, or refused within it");
        if (!accepted)
        {
            fOverRun = true;
            return;
        }
        fHeld += static_cast<std::uint32_t>(block.size());
        fBlocks.push_back(std::move(block));
    }

    void Pop()
    {
        const std::unique_ptr<CInputMessage> message = fInput.PopNextCompleteMessage();
        if (fOverRun || fBlocks.empty())
        {
            if (message != nullptr)
                NSFuzz::Fail("a message came out of an overrun or empty input");
            return;
        }
        if (message == nullptr)
            NSFuzz::Fail("a held message did not come out");
        const TBlock block = std::move(fBlocks.front());
        fBlocks.pop_front();
        fHeld -= static_cast<std::uint32_t>(block.size());
        const std::size_t dataSize = block.size() - kHeaderSize;
        if (message->GetSize() != static_cast<std::int32_t>(dataSize))
            NSFuzz::Fail("a message came out with another size");
        if (dataSize != 0 &&
            !std::equal(block.begin() + kHeaderSize, block.end(), message->GetData()))
            NSFuzz::Fail("a message came out with other data");
        const TInputMessageHeader header = TInputMessageHeader::Read(
            std::span<const unsigned char, kHeaderSize>(block.data(), kHeaderSize));
        if (message->IsBlink() != (header.fKind == TInputMessageHeader::kKindBlink) ||
            message->GetSessionNumber() !=
                (header.fSession & TInputMessageHeader::kSessionNumberMask))
            NSFuzz::Fail("a message came out with another header");
        message->GetSlot();
    }

    void Flush()
    {
        fInput.Flush();
        fBlocks.clear();
        fHeld = 0;
        fOverRun = false;
    }

    void CheckAvailable() const
    {
        if (fInput.IsMessageAvailable() != (!fOverRun && !fBlocks.empty()))
            NSFuzz::Fail("the input tells another availability than it holds");
    }

private:
    CMessageInput& fInput;
    std::deque<TBlock> fBlocks;
    std::uint32_t fHeld = 0;
    bool fOverRun = false;
};

// The bare ring, its bytes a running pattern: byte k ever written is k mod 251.
class CRingModel
{
public:
    // As for the message input: made once, flushed for every script.
    explicit CRingModel(CCircularBuffer& ring) : fRing(&ring) { fRing->Flush(); }

    void Enqueue(std::uint32_t n)
    {
        const bool fits = !fOverRun && n <= CCircularBuffer::kCapacity - (fWritten - fRead);
        if (fRing->EnqueueData(Pattern(fWritten, n), n) != fits)
            NSFuzz::Fail("the ring accepted against its room, or refused within it");
        if (fits)
            fWritten += n;
        else
            fOverRun = true;
    }

    void Dequeue(std::uint32_t n)
    {
        n = std::min(n, fWritten - fRead);
        static std::vector<std::uint8_t> bytes(kMaxPush);
        fRing->DequeueData(bytes.data(), n);
        if (n != 0 && std::memcmp(bytes.data(), Pattern(fRead, n), n) != 0)
            NSFuzz::Fail("the ring gave other bytes than were put in");
        fRead += n;
    }

    void Flush()
    {
        fRing->Flush();
        fRead = fWritten;
        fOverRun = false;
    }

    void Check() const
    {
        if (fRing->BytesAvailable() != fWritten - fRead || fRing->IsOverRun() != fOverRun ||
            fRing->HasData() != (!fOverRun && fWritten != fRead))
            NSFuzz::Fail("the ring's counters disagree with what it holds");
    }

private:
    CCircularBuffer* fRing;
    std::uint32_t fWritten = 0;
    std::uint32_t fRead = 0;
    bool fOverRun = false;
};

// A block with a header that gives its size: data of the given length, the
// running pattern from the seed on.
TBlock WellFormedBlock(NSFuzz::CInputReader& input)
{
    TInputMessageHeader header;
    const std::uint32_t dataSize = input.Word() * 5;
    static_assert(0xFFFF * 5 <= kMaxPush);
    header.fSize = kHeaderSize + dataSize;
    header.fSlot = input.Byte();
    header.fSession = input.Byte();
    header.fResponse = input.Byte();
    header.fKind = input.Byte();
    const std::uint8_t seed = input.Byte();
    TBlock block(kHeaderSize);
    header.Write(std::span<unsigned char, kHeaderSize>(block.data(), kHeaderSize));
    const std::uint8_t* data = Pattern(seed, dataSize);
    block.insert(block.end(), data, data + dataSize);
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CInputReader input(data, size);
    static CMessageInput messageInput;
    static const auto bareRing = std::make_unique<CCircularBuffer>();
    CMessageModel messages(messageInput);
    CRingModel ring(*bareRing);
    while (!input.AtEnd())
    {
        switch (input.Byte() % 9)
        {
        case 0:
        {
            // Raw bytes as a block, in a buffer of exactly their size.
            std::size_t taken = 0;
            const std::uint8_t* raw = input.Take(input.Byte(), taken);
            messages.Push(TBlock(raw, raw + taken));
            break;
        }
        case 1:
            messages.Push(WellFormedBlock(input));
            break;
        case 2:
            messages.Pop();
            break;
        case 3:
            messages.Flush();
            break;
        case 4:
            messages.CheckAvailable();
            break;
        case 5:
            ring.Enqueue(input.Word() * 8);
            break;
        case 6:
            ring.Dequeue(input.Word() * 8);
            break;
        case 7:
            ring.Flush();
            break;
        case 8:
            ring.Check();
            break;
        }
    }
    messages.CheckAvailable();
    ring.Check();
    return 0;
}
