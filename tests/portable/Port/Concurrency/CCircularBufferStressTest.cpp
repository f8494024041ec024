#include "portable/Port/CCircularBuffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// A block: sequence number (4 bytes), total length (4 bytes), then bytes
// derived from both, so a torn or shifted block never checks out.
constexpr std::uint32_t kHead = 8;

std::uint32_t BlockLength(std::uint32_t seq)
{
    return kHead + (seq * 2654435761u >> 20) % 3000;
}

std::uint8_t BodyByte(std::uint32_t seq, std::uint32_t i)
{
    return static_cast<std::uint8_t>(seq * 31 + i * 7);
}

void PutU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

std::uint32_t GetU32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::vector<std::uint8_t> MakeBlock(std::uint32_t seq)
{
    const std::uint32_t n = BlockLength(seq);
    std::vector<std::uint8_t> block(n);
    PutU32(block.data(), seq);
    PutU32(block.data() + 4, n);
    for (std::uint32_t i = kHead; i < n; ++i)
        block[i] = BodyByte(seq, i);
    return block;
}

// Takes one block (the writer pushes whole blocks, so once its head is there
// the rest is too) and checks it; returns its sequence number.
std::uint32_t TakeAndCheckBlock(CCircularBuffer& ring)
{
    std::uint8_t head[kHead];
    ring.DequeueData(head, kHead);
    const std::uint32_t seq = GetU32(head);
    const std::uint32_t n = GetU32(head + 4);
    EXPECT_EQ(n, BlockLength(seq));
    EXPECT_GE(ring.BytesAvailable(), n - kHead);
    std::vector<std::uint8_t> body(n - kHead);
    ring.DequeueData(body.data(), n - kHead);
    for (std::uint32_t i = kHead; i < n; ++i)
        if (body[i - kHead] != BodyByte(seq, i))
        {
            ADD_FAILURE() << "block " << seq << " torn at byte " << i;
            break;
        }
    return seq;
}
} // namespace

TEST(ConcurrencyCircularBuffer, BlocksArriveWholeAndInOrder)
{
    constexpr std::uint32_t kBlocks = 6000;
    auto ring = std::make_unique<CCircularBuffer>();
    std::atomic<bool> readerGone{false};
    std::thread writer(
        [&]
        {
            for (std::uint32_t seq = 0; seq < kBlocks; ++seq)
            {
                const auto block = MakeBlock(seq);
                const auto n = static_cast<std::uint32_t>(block.size());
                while (CCircularBuffer::kCapacity - ring->BytesAvailable() < n)
                {
                    if (readerGone.load())
                        return;
                    std::this_thread::yield();
                }
                ASSERT_TRUE(ring->EnqueueData(block.data(), n));
            }
        });
    for (std::uint32_t expected = 0; expected < kBlocks && !HasFailure(); ++expected)
    {
        while (!ring->HasData())
            std::this_thread::yield();
        EXPECT_EQ(TakeAndCheckBlock(*ring), expected);
    }
    readerGone.store(true);
    writer.join();
    EXPECT_FALSE(ring->IsOverRun());
    EXPECT_EQ(ring->BytesAvailable(), 0u);
}

TEST(ConcurrencyCircularBuffer, FlushAndOverrunOnTheReaderSideNeverTearABlock)
{
    constexpr std::uint32_t kBlocks = 20000;
    auto ring = std::make_unique<CCircularBuffer>();
    std::atomic<bool> done{false};
    std::atomic<std::uint32_t> refused{0};
    std::atomic<bool> readerTook{false}; // set by the reader after its first block
    std::atomic<bool> readerGone{false}; // a reader that stopped early releases the writer
    std::thread writer(
        [&]
        {
            // The writer never waits for room: the ring overruns again and
            // again while the reader flushes. Once only, at its first refusal
            // while the reader has taken nothing, it lets the reader catch
            // up, so that a block is taken between overruns however the
            // threads are scheduled: it waits until the reader has flushed,
            // pushes the refused block into the emptied ring (again after
            // a further flush, should a flush that began before the overrun
            // have left blocks behind) and waits until the reader has taken
            // a block. Before its first block the reader flushes only an
            // overrun, so the block pushed is taken, not flushed. (A writer
            // never refused fitted 25 MB of blocks through a ring of 256 KiB
            // only because the reader took some.)
            for (std::uint32_t seq = 0; seq < kBlocks; ++seq)
            {
                const auto block = MakeBlock(seq);
                const auto n = static_cast<std::uint32_t>(block.size());
                if (ring->EnqueueData(block.data(), n))
                    continue;
                refused.fetch_add(1);
                bool pushed = false;
                while (!readerTook.load())
                {
                    if (readerGone.load())
                        return;
                    if (!pushed && !ring->IsOverRun())
                    {
                        pushed = ring->EnqueueData(block.data(), n);
                        if (!pushed)
                            refused.fetch_add(1);
                    }
                    std::this_thread::yield();
                }
            }
            done.store(true);
        });
    std::uint32_t taken = 0;
    std::int64_t last = -1;
    std::uint32_t flushes = 0;
    std::uint32_t sinceFlush = 0;
    for (;;)
    {
        const bool finished = done.load();
        if (ring->IsOverRun() || sinceFlush == 4)
        {
            ring->Flush();
            ++flushes;
            sinceFlush = 0;
        }
        else if (ring->HasData())
        {
            const std::uint32_t seq = TakeAndCheckBlock(*ring);
            EXPECT_GT(static_cast<std::int64_t>(seq), last);
            last = seq;
            ++taken;
            ++sinceFlush;
            readerTook.store(true);
        }
        else if (finished)
            break;
        if (testing::Test::HasFailure())
            break;
    }
    readerGone.store(true);
    writer.join();
    EXPECT_GT(taken, 0u);
    EXPECT_GT(flushes, 0u);
    EXPECT_EQ(ring->BytesAvailable(), 0u);
}
