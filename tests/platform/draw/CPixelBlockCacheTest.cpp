/*
 * Checks a cache that keeps the memory of large pixel blocks for reuse. Blocks taken in an inner
 * scope hand their memory back at its closing brace; the test then reads the held counts or takes
 * again. Equal Data() pointers mean that memory was reused, so the reuse tests save the old
 * address before the block goes. The last test watches the same thing through CSurface, whose
 * pixels must not show what an earlier surface left.
 */
#include "platform/draw/CPixelBlockCache.h"
#include "platform/draw/CSurface.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace NSPlatform;

namespace
{
constexpr std::size_t kBig = CPixelBlockCache::kLeastBytes;

bool AllZero(const CPixelBlock& block)
{
    return std::all_of(block.Data(), block.Data() + block.Size(),
                       [](std::uint8_t b) { return b == 0; });
}
} // namespace

TEST(CPixelBlockCache, AFreedLargeBlockServesTheNextThatFitsAndIsZeroedWhenAsked)
{
    CPixelBlockCache cache(4, 64 * kBig);
    std::uint8_t* first = nullptr;
    {
        CPixelBlock block = cache.Take(2 * kBig, false);
        first = block.Data();
        std::memset(block.Data(), 0xA5, block.Size());
    }
    EXPECT_EQ(cache.HeldBlocks(), 1u);
    EXPECT_EQ(cache.HeldBytes(), 2 * kBig);

    // 100 bytes less still lies between half the kept size and all of it, so the block is reused.
    // Size() gives the bytes asked for, not the larger memory behind them.
    CPixelBlock again = cache.Take(2 * kBig - 100, true);
    EXPECT_EQ(again.Data(), first);
    EXPECT_EQ(again.Size(), 2 * kBig - 100);
    EXPECT_TRUE(AllZero(again));
    EXPECT_EQ(cache.HeldBlocks(), 0u);
    EXPECT_EQ(cache.HeldBytes(), 0u);
}

TEST(CPixelBlockCache, ANewBlockAskedZeroedIsZeroEvenOnMemoryThatHeldOtherBytes)
{
    // A cache that keeps nothing: every block is new, and its memory may be
    // what the allocator had just taken back from a block of the same size.
    CPixelBlockCache cache(0, 0);
    // Two sizes below kLeastBytes and two from it upwards, since zeroing must hold for both kinds
    // of request.
    for (const std::size_t bytes : {std::size_t{100}, kBig - 1, kBig, 3 * kBig})
    {
        {
            CPixelBlock dirty = cache.Take(bytes, false);
            std::memset(dirty.Data(), 0xA5, dirty.Size());
        }
        const CPixelBlock block = cache.Take(bytes, true);
        EXPECT_EQ(block.Size(), bytes);
        EXPECT_TRUE(AllZero(block)) << bytes << " bytes";
    }
}

TEST(CPixelBlockCache, AKeptBlockServesOnlyRequestsFromHalfItsSizeToItsSize)
{
    struct SCase
    {
        std::size_t kept;
        std::size_t asked;
        bool reused;
    };
    const SCase cases[] =
        {
            {2 * kBig, 2 * kBig, true},  {2 * kBig, kBig, true},
            {2 * kBig, kBig - 1, false}, {2 * kBig, 2 * kBig + 1, false},
            {2 * kBig, kBig / 2, false}, // small requests never come from the cache
        };
    for (const SCase& c : cases)
    {
        CPixelBlockCache cache(4, 64 * kBig);
        std::uint8_t* kept = nullptr;
        {
            CPixelBlock block = cache.Take(c.kept, false);
            kept = block.Data();
        }
        const CPixelBlock taken = cache.Take(c.asked, true);
        // Where no reuse is expected, the cache still holds the kept memory, so a new block cannot
        // get the same address by chance.
        EXPECT_EQ(taken.Data() == kept, c.reused) << c.kept << " kept, " << c.asked << " asked";
        EXPECT_TRUE(AllZero(taken));
    }
}

TEST(CPixelBlockCache, TheSmallestFittingBlockServesAndTheOldestGoesFirstPastALimit)
{
    CPixelBlockCache cache(2, 64 * kBig);
    std::uint8_t* large = nullptr;
    std::uint8_t* middle = nullptr;
    {
        CPixelBlock a = cache.Take(4 * kBig, false);
        CPixelBlock b = cache.Take(3 * kBig, false);
        large = a.Data();
        middle = b.Data();
    } // b goes first, then a: a is the newest
    // 2 * kBig is exactly half of the 4 * kBig block, so both kept blocks qualify; the 3 * kBig
    // one wins by size although the other is newer.
    const CPixelBlock fit = cache.Take(2 * kBig, false);
    EXPECT_EQ(fit.Data(), middle);

    // Three blocks make 6 * kBig, past both limits; with one dropped, 4 * kBig is within them.
    CPixelBlockCache bounded(2, 5 * kBig);
    {
        CPixelBlock a = bounded.Take(2 * kBig, false);
        CPixelBlock b = bounded.Take(2 * kBig, false);
        CPixelBlock c = bounded.Take(2 * kBig, false);
        middle = b.Data();
        large = c.Data();
    } // c, b, a go in that order: two blocks kept, the first (c) dropped
    EXPECT_EQ(bounded.HeldBlocks(), 2u);
    EXPECT_EQ(bounded.HeldBytes(), 4 * kBig);
    const CPixelBlock one = bounded.Take(2 * kBig, false);
    const CPixelBlock two = bounded.Take(2 * kBig, false);
    EXPECT_NE(one.Data(), large);
    EXPECT_NE(two.Data(), large);
    EXPECT_TRUE(one.Data() == middle || two.Data() == middle);

    // Here the byte limit acts alone: two blocks are within the count of 4, but their 4 * kBig is
    // over 3 * kBig.
    CPixelBlockCache byBytes(4, 3 * kBig);
    {
        CPixelBlock a = byBytes.Take(2 * kBig, false);
        CPixelBlock b = byBytes.Take(2 * kBig, false);
    }
    EXPECT_EQ(byBytes.HeldBlocks(), 1u);
    EXPECT_EQ(byBytes.HeldBytes(), 2 * kBig);
}

TEST(CPixelBlockCache, AMovedBlockGivesItsMemoryBackOnce)
{
    CPixelBlockCache cache(4, 64 * kBig);
    {
        CPixelBlock block = cache.Take(kBig, false);
        CPixelBlock moved(std::move(block));
        CPixelBlock assigned = cache.Take(kBig, false);
        assigned = std::move(moved); // the first memory of `assigned` goes back here
        EXPECT_EQ(cache.HeldBlocks(), 1u);
    }
    // Only `assigned` still owned memory at the brace. A second return from the emptied `block` or
    // `moved` would raise the count.
    EXPECT_EQ(cache.HeldBlocks(), 2u);
}

TEST(CSurface, ASurfaceOnTheMemoryOfOneThatWentIsStillZeroOrItsFill)
{
    // Large enough for the process's cache; each surface is written all over
    // before it goes, so stale pixels would show.
    for (int round = 0; round < 3; ++round)
    {
        {
            CSurface dirty(400, 400, 32, SColor{0xFFFF, 0, 0});
            CSurface grown(dirty, 420, 400, SColor{0, 0xFFFF, 0});
        }
        // At 4 bytes a pixel this needs 656000 bytes: more than the 640000 of `dirty`, less than
        // the 672000 of `grown`, so only the memory of `grown` can fit.
        const CSurface plain(410, 400, 32);
        // The range runs one byte past the last row; the surface owns that byte too and keeps it
        // zero.
        EXPECT_TRUE(std::all_of(plain.Base(), plain.Base() + plain.RowBytes() * plain.Height() + 1,
                                [](std::uint8_t b) { return b == 0; }));
        const CSurface filled(400, 400, 32, SColor{0, 0, 0xFFFF});
        for (int y : {0, 399})
            for (int x : {0, 399})
                EXPECT_EQ(filled.GetPixel(x, y), (SColor{0, 0, 0xFFFF}));
        EXPECT_EQ(filled.Base()[filled.RowBytes() * filled.Height()], 0);
    }
}
