#include "messages/stream/CRC.h"
#include "portable/Port/CMessageInput.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSysexFragmentCollector.h"
#include "portable/Port/SysexCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
using TBytes = std::vector<std::uint8_t>;

// Message seq: slot seq % 4, session seq % 64, the response flag for every
// third, and data of a length and bytes derived from seq; every other
// message is 7-bit packed (in whole groups of 7, so no padding follows).
TBytes Data(std::uint32_t seq)
{
    const bool packed = seq % 2 == 1;
    const std::uint32_t n = packed ? 7 * ((seq * 13u) % 40) : (seq * 40503u) % 300;
    TBytes data(n);
    for (std::uint32_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint8_t>((seq + i * 7) & (packed ? 0xFF : 0x7F));
    return data;
}

TBytes Sysex(std::uint32_t seq)
{
    const TBytes data = Data(seq);
    TOutputMessageHeader header;
    header.fSize = static_cast<std::uint32_t>(12 + data.size());
    header.fSlot = static_cast<std::uint8_t>(seq % 4);
    header.fSession = static_cast<std::uint8_t>(seq % 64);
    header.fFlags = seq % 3 == 0 ? TOutputMessageHeader::kBubbleEndFlag : 0;
    header.f8to7 = seq % 2;
    const COutputMessage message(header, data.empty() ? nullptr : data.data());
    TBytes sysex(SysexCodec::GetSysexLength(message));
    sysex.resize(SysexCodec::PackSysex(message, 0, 0, sysex));
    return sysex;
}
} // namespace

// The MIDI input's thread feeds the messages cut into fragments of 1 to 13
// bytes, with noise between messages, while the main thread takes them out
// of the queue: each arrives whole, once, in order.
TEST(ConcurrencySysexInputTest, FragmentsFedOnTheInputThreadArriveWholeAndInOrder)
{
    constexpr std::uint32_t kMessages = 6000;
    CRC_Init(); // before the input thread starts: it only reads the table
    CMessageInput queue;
    CSysexFragmentCollector collector(queue);
    std::atomic<std::uint32_t> popped{0};
    std::atomic<bool> fed{false};
    std::thread inputThread(
        [&]
        {
            for (std::uint32_t seq = 0; seq < kMessages; ++seq)
            {
                // At most 64 messages (under 30 KB) in flight: the ring
                // never overruns.
                while (seq - popped.load() >= 64)
                    std::this_thread::yield();
                TBytes bytes = Sysex(seq);
                if (seq % 5 == 0)
                    bytes.insert(bytes.begin(), {0x01, 0xF7, 0x22});
                const std::size_t step = seq % 13 + 1;
                for (std::size_t at = 0; at < bytes.size(); at += step)
                    collector.InterruptAddMessageFragment(std::span<const std::uint8_t>(
                        bytes.data() + at, std::min(step, bytes.size() - at)));
            }
            fed.store(true);
        });
    for (std::uint32_t seq = 0; seq < kMessages && !testing::Test::HasFailure(); ++seq)
    {
        // The input thread ends only after feeding everything: a message
        // still missing then was lost.
        while (!queue.IsMessageAvailable() && !fed.load())
            std::this_thread::yield();
        const auto message = queue.PopNextCompleteMessage();
        const TBytes expected = Data(seq);
        if (message == nullptr || message->GetSize() != static_cast<std::int32_t>(expected.size()))
        {
            ADD_FAILURE() << "message " << seq << " missing or of the wrong size";
            break;
        }
        EXPECT_EQ(message->GetSlot().fValue, seq % 4);
        EXPECT_EQ(message->GetSessionNumber(), seq % 64);
        EXPECT_EQ(message->IsResponse(), seq % 3 == 0);
        if (!expected.empty() && !std::equal(expected.begin(), expected.end(), message->GetData()))
            ADD_FAILURE() << "message " << seq << " torn";
        popped.store(seq + 1);
    }
    popped.store(kMessages); // a reader that stopped early releases the writer
    inputThread.join();
    EXPECT_FALSE(queue.IsMessageAvailable());
    EXPECT_FALSE(collector.IsCollecting());
}
