#include "portable/Port/CSysexFragmentCollector.h"

#include "portable/Port/CMessageInput.h"
#include "portable/Port/SysexCodec.h"

CSysexFragmentCollector::CSysexFragmentCollector(CMessageInput& queue)
    : fQueue(queue), fBuffer(kCollectBufferSize), fStaging(kStagingSize)
{
}

void CSysexFragmentCollector::InterruptAddMessageFragment(std::span<const std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes)
    {
        if (byte == SysexCodec::kMidiSysex)
        {
            fCollecting = true;
            fLength = 0;
        }
        if (!fCollecting)
            continue;
        if (fLength == fBuffer.size())
        {
            // Too long to hold: dropped whole, up to the next start.
            fCollecting = false;
            fLength = 0;
            continue;
        }
        fBuffer[fLength++] = byte;
        if (byte == SysexCodec::kMidiEofSysex)
            EndMessage();
    }
}

void CSysexFragmentCollector::EndMessage()
{
    fCollecting = false;
    const std::size_t block =
        SysexCodec::ConvertSysex(std::span<const std::uint8_t>(fBuffer.data(), fLength), fStaging);
    fLength = 0;
    if (block == 0)
        return;
    // A refused push means the queue has overrun: it stays so until the
    // main thread flushes it, and the outstanding request's time-out ends
    // the port.
    static_cast<void>(
        fQueue.InterruptHandleReceivedMessage(fStaging.data(), static_cast<long>(block)));
}
