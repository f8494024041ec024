/*
 * Runs CMessageInput with one thread handing in framed blocks while the main thread takes the
 * messages out in order. Both sides build message seq with the same function, so the reader knows
 * the size, slot, session and bytes to expect without sharing more than the queue and the popped
 * count. That count paces the sender by telling it how many messages have been taken out and
 * checked.
 */
#include "portable/Port/CMessageInput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
// Message seq: slot seq % 4, data of a length and bytes derived from seq.
std::vector<unsigned char> Block(std::uint32_t seq)
{
    // Lengths jump about between 0 and 1499: seq 0 gives a bare 12-byte header, seq 1 gives 40503
    // % 1500 = 3 data bytes and so a block of 15.
    const std::uint32_t n = (seq * 40503u) % 1500;
    TInputMessageHeader header;
    header.fSize = 12 + n;
    header.fSlot = static_cast<std::uint8_t>(seq % 4);
    header.fSession = static_cast<std::uint8_t>(seq & 0x3F);
    std::vector<unsigned char> block(12 + n);
    header.Write(std::span<unsigned char, 12>(block.data(), 12));
    for (std::uint32_t i = 0; i < n; ++i)
        block[12 + i] = static_cast<unsigned char>(seq + i);
    return block;
}
} // namespace

TEST(ConcurrencyMessageInput, ReceiveTaskAndMainThreadPassWholeMessages)
{
    constexpr std::uint32_t kMessages = 8000;
    CMessageInput input;
    std::atomic<std::uint32_t> popped{0};
    std::thread receiveTask(
        [&]
        {
            for (std::uint32_t seq = 0; seq < kMessages; ++seq)
            {
                // At most 64 messages (under 100 KB) in flight: the ring
                // never overruns.
                while (seq - popped.load() >= 64)
                    std::this_thread::yield();
                const auto block = Block(seq);
                if (!input.InterruptHandleReceivedMessage(block.data(),
                                                          static_cast<long>(block.size())))
                {
                    ADD_FAILURE() << "overrun at message " << seq;
                    return;
                }
            }
        });
    for (std::uint32_t seq = 0; seq < kMessages && !testing::Test::HasFailure(); ++seq)
    {
        while (!input.IsMessageAvailable())
            std::this_thread::yield();
        const auto message = input.PopNextCompleteMessage();
        const auto expected = Block(seq);
        if (message == nullptr ||
            message->GetSize() != static_cast<std::int32_t>(expected.size() - 12))
        {
            ADD_FAILURE() << "message " << seq << " missing or of the wrong size";
            break;
        }
        EXPECT_EQ(message->GetSlot().fValue, seq % 4);
        EXPECT_EQ(message->GetSessionNumber(), seq & 0x3F);
        for (std::int32_t i = 0; i < message->GetSize(); ++i)
            if (message->GetData()[i] != expected[12 + static_cast<std::size_t>(i)])
            {
                ADD_FAILURE() << "message " << seq << " torn at " << i;
                break;
            }
        // Counted only after the comparison, so a message still being checked is in flight for the
        // sender: with popped at 10, message 74 waits until message 10 is done.
        popped.store(seq + 1);
    }
    popped.store(kMessages); // a reader that stopped early releases the writer
    receiveTask.join();
}
