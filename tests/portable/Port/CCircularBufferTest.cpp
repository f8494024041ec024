/*
 * Checks the byte ring alone, on one thread: what it accepts, what it refuses, and that bytes come
 * back in the order they went in. The tests push known patterns, read them back and compare whole
 * vectors, so a lost or stale byte shows. A block that does not fit is refused whole and sets an
 * overrun flag, which blocks later pushes until Flush or Reset clears it. Rings started just below
 * 2^32 show that the byte counts survive the wrap of the counters.
 */
#include "portable/Port/CCircularBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
constexpr std::uint32_t kCap = CCircularBuffer::kCapacity;

// A ring whose counters start at a chosen value.
class CRingAt : public CCircularBuffer
{
public:
    explicit CRingAt(std::uint32_t start) : CCircularBuffer(start) {}
};

// The step of 7 is odd, so 256 successive bytes within a page all differ, and the term i >> 8
// makes each 256-byte page differ from the one before: with seed 3, bytes 0, 1 and 256 are 3, 10
// and 4. Without that term a read shifted by 256 bytes would pass unnoticed.
std::vector<std::uint8_t> Pattern(std::uint32_t n, std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(n);
    for (std::uint32_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

std::vector<std::uint8_t> Take(CCircularBuffer& ring, std::uint32_t n)
{
    std::vector<std::uint8_t> out(n);
    ring.DequeueData(out.data(), n);
    return out;
}

// The ring is 256 KiB: keep it off the stack.
std::unique_ptr<CCircularBuffer> MakeRing(std::uint32_t start = 0)
{
    return std::make_unique<CRingAt>(start);
}
} // namespace

TEST(CCircularBuffer, EmptyRingHoldsNothing)
{
    auto ring = MakeRing();
    EXPECT_EQ(ring->BytesAvailable(), 0u);
    EXPECT_FALSE(ring->HasData());
    EXPECT_FALSE(ring->IsOverRun());
}

TEST(CCircularBuffer, ExactFitIsAcceptedAndOneByteMoreOverruns)
{
    auto ring = MakeRing();
    const auto block = Pattern(kCap, 3);
    ASSERT_TRUE(ring->EnqueueData(block.data(), kCap));
    EXPECT_EQ(ring->BytesAvailable(), kCap);
    EXPECT_TRUE(ring->HasData());

    const std::uint8_t extra = 0x55;
    EXPECT_FALSE(ring->EnqueueData(&extra, 1));
    EXPECT_TRUE(ring->IsOverRun());
    EXPECT_FALSE(ring->HasData()) << "an overrun ring reports no data although bytes are held";
    EXPECT_EQ(ring->BytesAvailable(), kCap) << "the refused byte was not written";
    // The bytes held before the overrun can still be read: the flag affects HasData and pushes,
    // but not DequeueData.
    EXPECT_EQ(Take(*ring, kCap), block);
}

TEST(CCircularBuffer, OverrunIsStickyUntilFlush)
{
    auto ring = MakeRing();
    const auto big = Pattern(kCap + 1, 1);
    EXPECT_FALSE(ring->EnqueueData(big.data(), kCap + 1));
    EXPECT_TRUE(ring->IsOverRun());
    EXPECT_EQ(ring->BytesAvailable(), 0u);

    const std::uint8_t small = 9;
    // One byte would fit in the empty ring, so only the flag can be the cause of this refusal.
    EXPECT_FALSE(ring->EnqueueData(&small, 1)) << "every push after an overrun is refused";
    EXPECT_EQ(ring->BytesAvailable(), 0u);

    ring->Flush();
    EXPECT_FALSE(ring->IsOverRun());
    EXPECT_TRUE(ring->EnqueueData(&small, 1));
    EXPECT_EQ(Take(*ring, 1), std::vector<std::uint8_t>{9});
}

TEST(CCircularBuffer, FlushDropsWhatIsHeldAndKeepsLaterBlocks)
{
    auto ring = MakeRing();
    const auto a = Pattern(1000, 1);
    const auto b = Pattern(300, 2);
    ASSERT_TRUE(ring->EnqueueData(a.data(), 1000));
    ring->Flush();
    EXPECT_EQ(ring->BytesAvailable(), 0u);
    // The two patterns start with different bytes, 1 and 2, so a read that began at the flushed
    // block would fail the comparison.
    ASSERT_TRUE(ring->EnqueueData(b.data(), 300));
    EXPECT_EQ(Take(*ring, 300), b);
}

// A first block of `lead` bytes is written and read, then a block of `n`
// bytes must read back unchanged wherever it falls; a third block follows.
struct SWrapCase
{
    const char* name;
    std::uint32_t lead;
    std::uint32_t n;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's raw bytes.
void PrintTo(const SWrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class CCircularBufferWrap : public testing::TestWithParam<SWrapCase>
{
};

TEST_P(CCircularBufferWrap, BlockReadsBackUnchanged)
{
    const SWrapCase c = GetParam();
    auto ring = MakeRing();
    const auto lead = Pattern(c.lead, 5);
    ASSERT_TRUE(ring->EnqueueData(lead.data(), c.lead));
    EXPECT_EQ(Take(*ring, c.lead), lead);

    const auto block = Pattern(c.n, 11);
    const auto next = Pattern(40, 77);
    ASSERT_TRUE(ring->EnqueueData(block.data(), c.n));
    ASSERT_TRUE(ring->EnqueueData(next.data(), 40));
    EXPECT_EQ(ring->BytesAvailable(), c.n + 40);
    EXPECT_EQ(Take(*ring, c.n), block);
    EXPECT_EQ(Take(*ring, 40), next);
    EXPECT_EQ(ring->BytesAvailable(), 0u);
}

// With 262144 bytes of room, StraddlesTheEnd starts at 262044, so 100 bytes go before the end and
// 150 after it. FillsFromTheMiddle leaves exactly the 40 bytes that the third block needs, so n
// cannot be larger than kCap - 40. The names become test name suffixes, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CCircularBufferWrap,
                         testing::Values(SWrapCase{"EndsExactlyAtTheEnd", kCap - 100, 100},
                                         SWrapCase{"StraddlesTheEnd", kCap - 100, 250},
                                         SWrapCase{"StartsAtTheEnd", kCap - 1, 2},
                                         SWrapCase{"FillsFromTheMiddle", kCap / 2, kCap - 40},
                                         SWrapCase{"NoWrap", 10, 500}),
                         [](const testing::TestParamInfo<SWrapCase>& info)
                         { return info.param.name; });

TEST(CCircularBuffer, CountersWorkAcrossTheirWrap)
{
    // 10 bytes below 2^32: the first block makes the write counter wrap.
    auto ring = MakeRing(0xFFFFFFF6u);
    // Writing 25 bytes from 0xFFFFFFF6 takes the write counter to 15, below the read counter; the
    // count is still right because 15 - 0xFFFFFFF6 is 25 in 32-bit unsigned arithmetic.
    const auto a = Pattern(25, 1);
    ASSERT_TRUE(ring->EnqueueData(a.data(), 25));
    EXPECT_EQ(ring->BytesAvailable(), 25u);
    EXPECT_TRUE(ring->HasData());
    EXPECT_EQ(Take(*ring, 25), a);
    EXPECT_EQ(ring->BytesAvailable(), 0u);

    // Exact fit and overrun still hold after the wrap.
    const auto full = Pattern(kCap, 2);
    ASSERT_TRUE(ring->EnqueueData(full.data(), kCap));
    const std::uint8_t extra = 1;
    EXPECT_FALSE(ring->EnqueueData(&extra, 1));
    EXPECT_TRUE(ring->IsOverRun());
    EXPECT_EQ(Take(*ring, kCap), full);
}

TEST(CCircularBuffer, ReadCounterWrapsToo)
{
    // The write counter goes to 0xFFFFFF80 and then to 0x180; between the two reads the read
    // counter is still at 0xFFFFFF80, on the far side of the wrap.
    auto ring = MakeRing(0xFFFFFF00u);
    const auto a = Pattern(0x80, 1);
    const auto b = Pattern(0x200, 2);
    ASSERT_TRUE(ring->EnqueueData(a.data(), 0x80));
    ASSERT_TRUE(ring->EnqueueData(b.data(), 0x200)); // write counter wraps
    EXPECT_EQ(Take(*ring, 0x80), a);
    EXPECT_EQ(ring->BytesAvailable(), 0x200u);
    EXPECT_EQ(Take(*ring, 0x200), b); // read counter wraps
    ring->Flush();
    EXPECT_EQ(ring->BytesAvailable(), 0u);
}

// Whatever the ring went through, Reset gives it back as made: empty, not
// overrun, with its whole capacity free again, from either counter start.
TEST(CCircularBuffer, ResetGivesTheRingBackAsMade)
{
    struct SCase
    {
        const char* fName;
        std::uint32_t fStart;
        std::uint32_t fWritten; // pushed in one block (more than kCap overruns)
        std::uint32_t fRead;    // then taken out
    };
    const SCase cases[] = {
        {"untouched", 0, 0, 0},
        {"holding bytes", 0, 1000, 0},
        {"read part way", 0, 1000, 600},
        {"read whole, past the end", 0, kCap - 10, kCap - 10},
        {"overrun", 0, kCap + 1, 0},
        {"holding bytes across the counters' wrap", 0xFFFFFFF6u, 25, 5},
        {"overrun near the counters' wrap", 0xFFFFFFF6u, kCap + 1, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        auto ring = MakeRing(c.fStart);
        const auto before = Pattern(c.fWritten, 4);
        // The result is ignored because the overrun cases are meant to be refused here.
        ring->EnqueueData(before.data(), c.fWritten);
        if (c.fRead > 0)
            Take(*ring, c.fRead);

        ring->Reset();
        EXPECT_EQ(ring->BytesAvailable(), 0u);
        EXPECT_FALSE(ring->IsOverRun());
        EXPECT_FALSE(ring->HasData());
        const auto full = Pattern(kCap, 9);
        // Filling the whole capacity and then failing on one more byte shows that Reset freed
        // neither less nor more than kCap.
        ASSERT_TRUE(ring->EnqueueData(full.data(), kCap));
        const std::uint8_t extra = 1;
        EXPECT_FALSE(ring->EnqueueData(&extra, 1));
        EXPECT_EQ(Take(*ring, kCap), full);
    }
}
