/*
 * Checks that values and strings are laid out byte by byte as expected and read back again. Most
 * tests pack into a small local buffer, compare the raw bytes through Bytes, then unpack the same
 * buffer, so a mistake made alike in both directions is still caught. Several steps reuse the
 * buffer left by the step before, so their order matters. The strings also cover limits, padding,
 * line ends and character conversion.
 */
#include "Vostrane/Core/support/ByteOrderHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using namespace NSVostrane;

// Copies n bytes into a vector so that one EXPECT_EQ compares the whole run and prints it on
// failure; p must have n readable bytes.
std::vector<u8> Bytes(const u8* p, std::size_t n)
{
    return std::vector<u8>(p, p + n);
}

TEST(ByteOrderHelpers, FixedWidths)
{
    u8 p[4] = {};
    Pack16BitUnsignedBig(p, 0x1234);
    EXPECT_EQ(Bytes(p, 2), (std::vector<u8>{0x12, 0x34}));
    EXPECT_EQ(Unpack16BitUnsignedBig(p), 0x1234);
    // The value has four bytes but the field three, so the top byte 0xAA is dropped.
    Pack24BitUnsignedBig(p, 0xAA123456);
    EXPECT_EQ(Bytes(p, 3), (std::vector<u8>{0x12, 0x34, 0x56}));
    EXPECT_EQ(Unpack24BitUnsignedBig(p), 0x123456u);
    Pack32BitUnsignedBig(p, 0x12345678);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(Unpack32BitUnsignedBig(p), 0x12345678u);
    Pack16BitUnsignedLittle(p, 0x1234);
    EXPECT_EQ(Bytes(p, 2), (std::vector<u8>{0x34, 0x12}));
    EXPECT_EQ(Unpack16BitUnsignedLittle(p), 0x1234);
    Pack32BitUnsignedLittle(p, 0x12345678);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(Unpack32BitUnsignedLittle(p), 0x12345678u);
}

TEST(ByteOrderHelpers, AnyWidth)
{
    u8 p[6];
    // The result points just past the last byte written, which lets calls be chained. Widths above
    // four bytes are filled with zeros on the high side.
    EXPECT_EQ(encodeBig(0x12345678, 6, p), p + 6);
    EXPECT_EQ(Bytes(p, 6), (std::vector<u8>{0, 0, 0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(decodeBig(6, p), 0x12345678u);
    const u8 wide[] = {0xFF, 0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(decodeBig(5, wide), 0x12345678u); // the top byte drops out
    EXPECT_EQ(encodeLittle(0x12345678, 6, p), p + 6);
    EXPECT_EQ(Bytes(p, 6), (std::vector<u8>{0x78, 0x56, 0x34, 0x12, 0, 0}));
    EXPECT_EQ(decodeLittle(6, p), 0x12345678u);
    // Reads just the first two bytes, 0x78 and 0x56, which are the low half of the value.
    EXPECT_EQ(decodeLittle(2, p), 0x5678u);
}

TEST(ByteOrderHelpers, BoolsAndCodes)
{
    EXPECT_EQ(PackBool(true), 1);
    EXPECT_EQ(PackBool(false), 0);
    // Any bit counts as true, not just the value 1 that PackBool writes.
    EXPECT_TRUE(UnpackBool(0x80));
    EXPECT_FALSE(UnpackBool(0));
    u8 p[4];
    Pack4Chars(p, "Q5pt");
    // One byte more than the packed code, for the terminator that EXPECT_STREQ needs.
    char s[5];
    Unpack4Chars(p, s);
    EXPECT_STREQ(s, "Q5pt");
}

TEST(ByteOrderHelpers, StringsWithZero)
{
    u8 p[8];
    // The 0xEE filling shows where writing stops. The limit of 5 counts kept characters: both line
    // feeds are skipped, a to e are stored, the zero goes to index 5 and index 6 stays untouched.
    std::memset(p, 0xEE, sizeof p);
    PackStringWithZero(p, 5, "a\nb\ncdefgh");
    EXPECT_EQ(Bytes(p, 7), (std::vector<u8>{'a', 'b', 'c', 'd', 'e', 0, 0xEE}));
    // A shorter string is padded with zeros up to and including the terminator's place, which
    // clears the old c, d and e.
    PackStringWithZero(p, 5, "ab");
    EXPECT_EQ(Bytes(p, 6), (std::vector<u8>{'a', 'b', 0, 0, 0, 0}));

    char s[8];
    const u8 packed[] = {'x', 'y', 0, 'z'};
    // Stops at the zero at index 2 although the limit is 4, so z is not copied.
    UnpackStringWithZero(packed, 4, s);
    EXPECT_STREQ(s, "xy");
    UnpackStringWithZero(packed, 1, s);
    EXPECT_STREQ(s, "x");
    UnpackFixedSizeStringNoZero(packed, s, 2);
    EXPECT_STREQ(s, "xy");
}

TEST(ByteOrderHelpers, PackStringConvertsCharactersAndLineEnds)
{
    u8 p[16];
    // A lone carriage return grows to a carriage return and line feed. 0x8A is a-umlaut in Mac
    // Roman and becomes 0xE4, its Windows code.
    PackString("A\rB\x8A", p, 10);
    EXPECT_STREQ(reinterpret_cast<char*>(p), "A\r\nB\xE4");
    // The two-byte line end no longer fits after A within a limit of 2, so it is left out and B
    // takes the second place.
    PackString("A\rB", p, 2);
    EXPECT_STREQ(reinterpret_cast<char*>(p), "AB");
    char s[16];
    UnpackString(s, p, 10);
    EXPECT_STREQ(s, "AB");
    const u8 windows[] = {'A', '\r', '\n', 0xE4, 0};
    // The way back drops the line feed and turns 0xE4 into 0x8A again.
    UnpackString(s, windows, 10);
    EXPECT_STREQ(s, "A\r\x8A");
}

TEST(ByteOrderHelpers, SevenAndFourBitGroups)
{
    u8 p[6];
    EXPECT_EQ(big7split(0x3FFF, 2, p), p + 2);
    EXPECT_EQ(Bytes(p, 2), (std::vector<u8>{0x7F, 0x7F}));
    // Six groups of 7 have room for 42 bits. The low four take 28 bits, the next takes the
    // remaining 4 as 0x0F, and the first stays zero.
    big7split(0xFFFFFFFF, 6, p);
    EXPECT_EQ(Bytes(p, 6), (std::vector<u8>{0, 0x0F, 0x7F, 0x7F, 0x7F, 0x7F}));
    u32 v = 0;
    EXPECT_EQ(big7join(6, p, &v), p + 6);
    EXPECT_EQ(v, 0xFFFFFFFFu);
    v = 1; // continues from the caller's value
    // The set top bit must be masked off, or it would spill into the bits already joined.
    const u8 one[] = {0x80 | 0x05};
    big7join(1, one, &v);
    EXPECT_EQ(v, (1u << 7) | 5u);

    big4split(0xABCD, 4, p);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0xA, 0xB, 0xC, 0xD}));
    v = 0;
    EXPECT_EQ(big4join(4, p, &v), p + 4);
    EXPECT_EQ(v, 0xABCDu);
}

TEST(ByteOrderHelpers, Nibbles)
{
    const u8 data[] = {0xAB, 0x12};
    u8 p[4];
    // The count is in data bytes, so 2 bytes fill 4 places in p.
    EXPECT_EQ(big4encode(p, 2, data), p + 4);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0xA, 0xB, 0x1, 0x2}));
    u8 back[2];
    const u8 dirty[] = {0xA, 0xFB, 0x1, 0x2};
    EXPECT_EQ(big4decode(dirty, 2, back), dirty + 4);
    EXPECT_EQ(Bytes(back, 2), (std::vector<u8>{0xAB, 0x12})); // l masked

    NibbleizeBigEndian(p, data, 2);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0xA, 0xB, 0x1, 0x2}));
    UnnibbleizeBigEndian(back, p, 2);
    EXPECT_EQ(Bytes(back, 2), (std::vector<u8>{0xAB, 0x12}));
    // Same split with the low nibble first: 0xAB becomes 0xB, 0xA.
    NibbleizeLittleEndian(p, data, 2);
    EXPECT_EQ(Bytes(p, 4), (std::vector<u8>{0xB, 0xA, 0x2, 0x1}));
    UnnibbleizeLittleEndian(back, p, 2);
    EXPECT_EQ(Bytes(back, 2), (std::vector<u8>{0xAB, 0x12}));
}
} // namespace
