#pragma once

#include "portable/Port/CCircularBuffer.h"
#include "portable/Port/CInputMessage.h"

#include <memory>

// The receiving side of a synth port: one ring between the device's receive
// task (the only writer, InterruptHandleReceivedMessage) and the main thread
// (the only reader: IsMessageAvailable, PopNextCompleteMessage, Flush).
// A push that does not fit overruns the ring, which then refuses everything
// and reports no message until the main thread flushes it.
class CMessageInput
{
public:
    // The ring with whole messages as its blocks: each a 12-byte
    // TInputMessageHeader (in its Write form) whose size counts the block,
    // followed by the data.
    class CInputMessageQueue : public CCircularBuffer
    {
    public:
        // Writer side. Throws std::invalid_argument for a block shorter
        // than a header or whose header's size is not n; otherwise as
        // EnqueueData.
        bool PushData(const unsigned char* block, long n);
        bool HasMessage() const { return HasData(); }
        // Reader side. The next message (the caller owns it), or none.
        std::unique_ptr<CInputMessage> PopMessage();
    };

    // The ring is too large for a member: it lives on the free store.
    CMessageInput();

    // Receive task. False when the ring has overrun (now or before).
    bool InterruptHandleReceivedMessage(const unsigned char* block, long n);
    // Main thread.
    bool IsMessageAvailable() const;
    std::unique_ptr<CInputMessage> PopNextCompleteMessage();
    // Main thread: drops what is held and clears the overrun flag; the
    // receive task may go on pushing meanwhile (see CCircularBuffer::Flush).
    void Flush();
    // Main thread, while no receive task runs: the ring as it was made
    // (CCircularBuffer::Reset), without making or clearing a new one.
    // Nothing after Dispose.
    void Reset();
    // Main thread, once the receive task has stopped: frees the ring. Later
    // pushes are refused and nothing is available.
    void Dispose();

private:
    std::unique_ptr<CInputMessageQueue> fQueue;
};
