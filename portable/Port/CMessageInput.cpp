/*
 * Passes whole messages from the receive task to the main thread through one ring. PushData checks
 * a block against its own header before queueing it, and PopMessage relies on that check to cut
 * the byte stream back into messages. The outer methods forward to the queue and, once Dispose has
 * freed it, refuse or do nothing.
 */
#include "portable/Port/CMessageInput.h"

#include <stdexcept>
#include <vector>

bool CMessageInput::CInputMessageQueue::PushData(const unsigned char* block, long n)
{
    constexpr long kHeader = TInputMessageHeader::kHeaderSize;
    if (block == nullptr || n < kHeader)
        throw std::invalid_argument("message block shorter than its header");
    const TInputMessageHeader header = TInputMessageHeader::Read(
        std::span<const unsigned char, TInputMessageHeader::kHeaderSize>(block, kHeader));
    // PopMessage takes the length of the data from the header alone, so a wrong size here would
    // shift the start of each later message. The check also keeps the size from falling below the
    // header's, which would make the subtraction there wrap.
    if (static_cast<unsigned long>(n) != header.fSize)
        throw std::invalid_argument("message block size differs from its header");
    if (static_cast<unsigned long>(n) > CCircularBuffer::kCapacity)
    {
        // Cannot fit even an empty ring: an overrun, as for any block that
        // does not fit.
        return EnqueueData(block, CCircularBuffer::kCapacity + 1u);
    }
    return EnqueueData(block, static_cast<std::uint32_t>(n));
}

std::unique_ptr<CInputMessage> CMessageInput::CInputMessageQueue::PopMessage()
{
    if (IsOverRun() || BytesAvailable() < TInputMessageHeader::kHeaderSize)
        return nullptr;
    unsigned char head[TInputMessageHeader::kHeaderSize];
    DequeueData(head, sizeof head);
    const TInputMessageHeader header = TInputMessageHeader::Read(head);
    // PushData admitted only blocks whose size is the block's, so the data
    // is all there.
    std::vector<unsigned char> data(header.fSize - TInputMessageHeader::kHeaderSize);
    if (!data.empty())
        DequeueData(data.data(), static_cast<std::uint32_t>(data.size()));
    return std::make_unique<CInputMessage>(header, data.data());
}

CMessageInput::CMessageInput() : fQueue(std::make_unique<CInputMessageQueue>()) {}

// The std::invalid_argument that PushData throws for a malformed block is not caught here and
// reaches the caller.
bool CMessageInput::InterruptHandleReceivedMessage(const unsigned char* block, long n)
{
    return fQueue != nullptr && fQueue->PushData(block, n);
}

bool CMessageInput::IsMessageAvailable() const
{
    return fQueue != nullptr && fQueue->HasMessage();
}

std::unique_ptr<CInputMessage> CMessageInput::PopNextCompleteMessage()
{
    return fQueue != nullptr ? fQueue->PopMessage() : nullptr;
}

void CMessageInput::Flush()
{
    if (fQueue != nullptr)
        fQueue->Flush();
}

void CMessageInput::Reset()
{
    if (fQueue != nullptr)
        fQueue->Reset();
}

void CMessageInput::Dispose()
{
    fQueue.reset();
}
