/*
 * Checks how words, bytes, nibbles and single bits are taken apart, put together, swapped, counted
 * and cleared. Splitting and joining helpers are run against the same patterns, such as
 * 0x12345678, in which each byte differs, so a mixed-up order is visible. The swap and clear tests
 * change one array in several steps, and later checks rely on what earlier calls left there.
 */
#include "Vostrane/Core/support/BytePackingHelpers.h"

#include <gtest/gtest.h>

namespace
{
using namespace NSVostrane;

TEST(BytePackingHelpers, NibblesBytesAndWords)
{
    EXPECT_EQ(GetHiNybble(0xA5), 0x0A);
    EXPECT_EQ(GetLoNybble(0xA5), 0x05);
    EXPECT_EQ(NybblesToByte(0x1A, 0x05), 0xA5); // hi's upper bits drop out
    // 0x10 combined with 0x23 gives 0x33, so a lo above 0x0F disturbs the high nibble.
    EXPECT_EQ(NybblesToByte(0x01, 0x23), 0x33); // lo is not masked
    EXPECT_EQ(GetHiWord(0x12345678), 0x1234);
    EXPECT_EQ(GetLoWord(0x12345678), 0x5678);
    EXPECT_EQ(WordsToLong(0x1234, 0x5678), 0x12345678u);
    EXPECT_EQ(AssembleLong(0xFFFF, 1), 0xFFFF0001u);
    EXPECT_EQ(GetHiByte(0xABCD), 0xAB);
    EXPECT_EQ(GetLoByte(0xABCD), 0xCD);
    EXPECT_EQ(GetByte0(0x12345678), 0x78);
    EXPECT_EQ(GetByte8(0x12345678), 0x56);
    EXPECT_EQ(GetByte16(0x12345678), 0x34);
    EXPECT_EQ(GetByte24(0x12345678), 0x12);
    EXPECT_EQ(BytesToLong(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    EXPECT_EQ(BytesToWord(0xAB, 0xCD), 0xABCD);
    u8 b3, b2, b1, b0;
    // The outputs run from the highest byte to the lowest, in the same order as the arguments of
    // BytesToLong.
    LongToBytes(0x12345678, &b3, &b2, &b1, &b0);
    EXPECT_EQ(BytesToLong(b3, b2, b1, b0), 0x12345678u);
    u8 hi, lo;
    WordToBytes(0xABCD, &hi, &lo);
    EXPECT_EQ(hi, 0xAB);
    EXPECT_EQ(lo, 0xCD);
    // Each nibble is a decimal digit: 4 * 10 + 2.
    EXPECT_EQ(BCDToNormal(0x42), 42);
    EXPECT_EQ(BCDToNormal(0x99), 99);
}

TEST(BytePackingHelpers, Swapping)
{
    EXPECT_EQ(SwapWord(0x1234), 0x3412);
    EXPECT_EQ(SwapLong(0x12345678), 0x78563412u);
    u8 bytes[] = {1, 2, 3, 4};
    SwapWordBytes(bytes);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    // Starts from 2, 1, 3, 4, as the word swap left it, and reverses all four bytes.
    SwapLongBytes(bytes);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 3);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 2);
    u16 words[] = {0x0102, 0x0304, 0x0506};
    SwapWordArray(words, 2);
    EXPECT_EQ(words[0], 0x0201);
    EXPECT_EQ(words[1], 0x0403);
    EXPECT_EQ(words[2], 0x0506);
    // A negative count changes nothing; the words stay as the first call left them.
    SwapWordArray(words, -1);
    EXPECT_EQ(words[0], 0x0201);
}

TEST(BytePackingHelpers, ClearingAndChecksum)
{
    u8 bytes[] = {1, 2, 0xFF, 4};
    // A plain sum of the bytes: 1 + 2 + 255 + 4.
    EXPECT_EQ(Calc32BitChecksum(bytes, 4), 262u);
    ClearBinary(bytes, -3);
    EXPECT_EQ(bytes[0], 1);
    ClearBinary(bytes, 2);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0xFF);
    ClearByteArray(bytes, 4);
    EXPECT_EQ(Calc32BitChecksum(bytes, 4), 0u);
}

TEST(BytePackingHelpers, Bits)
{
    EXPECT_EQ(BitToValue(3), 8u);
    // Bit numbers are taken mod 32, so 33 means bit 1.
    EXPECT_EQ(BitToValue(33), 2u);
    EXPECT_TRUE(IsBitSet(0x80000000, 31));
    EXPECT_TRUE(IsBitSet(2, 33));
    EXPECT_FALSE(IsBitSet(2, 0));

    const bool flags[] = {true, false, true, true};
    // The first flag goes to bit 0, so true, false, true, true reads as 1101 from the right.
    EXPECT_EQ(PackBits(flags, 4), 0b1101u);
    EXPECT_EQ(PackBits(flags, 2), 0b01u);
    bool out[40];
    // Asks for more flags than a u32 has bits. The places from 32 on become false rather than
    // wrapping: out[35] is false although bit 3 is set.
    EXPECT_EQ(UnpackBits(0b1101, out, 40), 40);
    EXPECT_TRUE(out[0]);
    EXPECT_FALSE(out[1]);
    EXPECT_TRUE(out[3]);
    EXPECT_FALSE(out[35]);

    // Unlike PackBits, the first argument is the highest bit: 1000 0011.
    EXPECT_EQ(PackByte(true, false, false, false, false, false, true, true), 0x83);
    EXPECT_EQ(CountBits(0xF0F0), 8);
    EXPECT_EQ(CountBits(0xFFFFFFFF), 32);
    // Both ends of the range count; of bits 4 to 11 the value has 4 to 7 set.
    EXPECT_EQ(CountBitsInRange(0xFF, 4, 11), 4);
    EXPECT_EQ(CountBitsInRange(0xFF, 36, 39), 4); // taken mod 32
    // True for at most one set bit, which includes zero.
    EXPECT_TRUE(IsBinary(0));
    EXPECT_TRUE(IsBinary(64));
    EXPECT_FALSE(IsBinary(3));

    const u8 array[] = {5, 6, 7};
    EXPECT_TRUE(FindByteOfTypeInArray(array, 3, 7));
    // The 7 sits at index 2, beyond the two bytes searched.
    EXPECT_FALSE(FindByteOfTypeInArray(array, 2, 7));
}
} // namespace
