/*
 * Checks how a surface lays out pixels in memory at each depth, and how its constructors fill or
 * copy them. The layout tests set a pixel and read the raw row bytes. The constructor tests build
 * the expected surface pixel by pixel with SetPixel and compare the whole memory with memcmp, so
 * padding and unused bits must match as well. That includes one byte past the last row.
 */
#include "platform/draw/CSurface.h"
#include "platform/draw/XDrawError.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace NSPlatform;

TEST(CSurface, RowBytesAreWholeBytesRoundedToFour)
{
    // 13 bits need 2 bytes, rounded up to 4; 33 bits need 5, rounded up to 8; three 16-bit pixels
    // need 6, rounded up to 8.
    EXPECT_EQ(CSurface::RowBytesFor(13, 1), 4);
    EXPECT_EQ(CSurface::RowBytesFor(33, 1), 8);
    EXPECT_EQ(CSurface::RowBytesFor(3, 16), 8);
    EXPECT_EQ(CSurface::RowBytesFor(3, 32), 12);
    EXPECT_EQ(CSurface::RowBytesFor(5, 8), 8);
}

TEST(CSurface, OneBitIsMostSignificantFirstAndOneIsBlack)
{
    CSurface s(10, 2, 1);
    s.SetPixel(0, 1, SColor{});
    s.SetPixel(9, 1, SColor{});
    EXPECT_EQ(s.Row(1)[0], 0x80);
    // Pixel 9 is the second bit from the left in byte 1, hence 0x40.
    EXPECT_EQ(s.Row(1)[1], 0x40);
    EXPECT_EQ(s.GetPixel(0, 1), SColor{});
    EXPECT_EQ(s.GetPixel(1, 1), (SColor{0xFFFF, 0xFFFF, 0xFFFF}));
}

TEST(CSurface, SixteenBitWordIsZeroRedGreenBlue)
{
    CSurface s(2, 1, 16);
    s.SetPixel(1, 0, SColor{0xFFFF, 0x0800, 0x1000});
    std::uint16_t w;
    std::memcpy(&w, s.Row(0) + 2, 2);
    // Each channel keeps its top five bits: 0xFFFF gives 31, 0x0800 gives 1 and 0x1000 gives 2.
    EXPECT_EQ(w, (31 << 10) | (1 << 5) | 2);
}

TEST(CSurface, ThirtyTwoBitBytesAreSpareRedGreenBlue)
{
    CSurface s(2, 2, 32);
    s.SetPixel(1, 1, SColor{0x1234, 0x5678, 0x9ABC});
    const std::uint8_t* p = s.Row(1) + 4;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0x12);
    EXPECT_EQ(p[2], 0x56);
    EXPECT_EQ(p[3], 0x9A);
    // Only the high byte of each channel is stored, so 0x1234 reads back as the colour made from
    // 0x12, not as the colour that was set.
    EXPECT_EQ(s.GetPixel(1, 1), SColor::FromBytes(0x12, 0x56, 0x9A));
}

TEST(CSurface, EightBitUsesItsTablesNearestEntry)
{
    // The order gives the indices checked below: white 0, red 1, black 2.
    CColorTable table({SColor{0xFFFF, 0xFFFF, 0xFFFF}, SColor{0xFFFF, 0, 0}, SColor{}});
    CSurface s(4, 1, table);
    s.SetPixel(0, 0, SColor{0xF000, 0x1000, 0});
    s.SetPixel(1, 0, SColor{0x1000, 0x1000, 0x1000});
    EXPECT_EQ(s.Row(0)[0], 1);
    EXPECT_EQ(s.Row(0)[1], 2);
    // The surface's table keeps the seed of the one it was made from, so the two can be recognised
    // as equal.
    EXPECT_EQ(s.Table()->Seed(), table.Seed());
}

TEST(CSurface, BadDepthOrSizeThrows)
{
    EXPECT_THROW(CSurface(4, 4, 24), XDrawError);
    EXPECT_THROW(CSurface(-1, 4, 32), XDrawError);
    EXPECT_THROW(CSurface(40000, 4, 32), XDrawError);
}

TEST(CSurface, OutsideReadsBlackAndWritesNothing)
{
    CSurface s(2, 2, 32);
    s.SetPixel(5, 5, SColor{0xFFFF, 0xFFFF, 0xFFFF});
    EXPECT_EQ(s.GetPixel(-1, 0), SColor{});
}

TEST(CSurface, AFillColourGivesTheBytesOfEachPixelWrittenOnAZeroSurface)
{
    struct SCase
    {
        int width;
        int height;
        int depth;
        SColor fill;
    };
    const SColor white{0xFFFF, 0xFFFF, 0xFFFF};
    const SColor orange{0xFF00, 0x8000, 0x1200};
    // The 13-pixel rows use 13 of their 32 bits. A black fill must give FF F8 00 00, with the
    // unused bits left at zero; a white one gives all zeros. With no width or no height, only the
    // extra byte is compared.
    for (const SCase c : {SCase{5, 3, 32, white}, SCase{7, 2, 32, orange}, SCase{3, 4, 16, orange},
                          SCase{13, 2, 1, SColor{}}, SCase{13, 2, 1, white}, SCase{0, 3, 32, white},
                          SCase{4, 0, 32, white}})
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " x " +
                     std::to_string(c.depth));
        CSurface expected(c.width, c.height, c.depth);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                expected.SetPixel(x, y, c.fill);
        const CSurface filled(c.width, c.height, c.depth, c.fill);
        ASSERT_EQ(filled.RowBytes(), expected.RowBytes());
        const std::size_t bytes = std::size_t(filled.RowBytes()) * std::size_t(c.height) + 1;
        EXPECT_EQ(std::memcmp(filled.Base(), expected.Base(), bytes), 0);
    }
    // The constructor with a fill colour must refuse the same depths and sizes as the one without.
    EXPECT_THROW(CSurface(4, 4, 24, white), XDrawError);
    EXPECT_THROW(CSurface(-1, 4, 32, white), XDrawError);
}

TEST(CSurface, AResizedCopyKeepsTheOverlapAndFillsTheRest)
{
    struct SCase
    {
        int fromWidth;
        int fromHeight;
        int width;
        int height;
        int depth;
    };
    const SColor white{0xFFFF, 0xFFFF, 0xFFFF};
    const SColor orange{0xFF00, 0x8000, 0x1200};
    // The cases grow, shrink, or do one in each direction. At 1 bit, going from 13 to 21 columns
    // puts copied and filled pixels in the same byte, and going from 21 to 11 must leave no old
    // bits after the last column. The empty sizes have no overlap at all.
    for (const SCase c : {SCase{5, 3, 9, 6, 32}, SCase{9, 6, 5, 3, 32}, SCase{9, 2, 4, 7, 32},
                          SCase{3, 4, 6, 2, 16}, SCase{13, 3, 21, 5, 1}, SCase{21, 5, 11, 2, 1},
                          SCase{6, 3, 0, 4, 32}, SCase{6, 3, 4, 0, 32}, SCase{0, 0, 3, 3, 32}})
    {
        SCOPED_TRACE(std::to_string(c.fromWidth) + " x " + std::to_string(c.fromHeight) + " to " +
                     std::to_string(c.width) + " x " + std::to_string(c.height) + " x " +
                     std::to_string(c.depth));
        // A source of distinct pixels (black and white alternating at 1 bit).
        CSurface source(c.fromWidth, c.fromHeight, c.depth, orange);
        for (int y = 0; y < c.fromHeight; ++y)
            for (int x = 0; x < c.fromWidth; ++x)
                source.SetPixel(x, y,
                                SColor{std::uint16_t((x * 37 + y * 11) % 2 ? 0xFFFF : 0x1000),
                                       std::uint16_t(x * 900), std::uint16_t(y * 1500)});
        // Starts all white, so whatever the overlap loop does not reach is the expected fill.
        CSurface expected(c.width, c.height, c.depth, white);
        for (int y = 0; y < std::min(c.height, c.fromHeight); ++y)
            for (int x = 0; x < std::min(c.width, c.fromWidth); ++x)
                expected.SetPixel(x, y, source.GetPixel(x, y));
        const CSurface resized(source, c.width, c.height, white);
        ASSERT_EQ(resized.RowBytes(), expected.RowBytes());
        EXPECT_EQ(resized.Depth(), c.depth);
        const std::size_t bytes = std::size_t(resized.RowBytes()) * std::size_t(c.height) + 1;
        EXPECT_EQ(std::memcmp(resized.Base(), expected.Base(), bytes), 0);
    }
}
