/*
 * Pins down how a bit stream packs fields into a caller's byte buffer and reads them back. One bit
 * index serves both writing and reading, so a test writes, calls ResetIndex and then reads the
 * same fields in the same order. Bit fields start at any index, while byte and string fields first
 * move to a byte boundary. Buffers are pre-filled, often with ones or a marker value, so that a
 * disturbed neighbour or a missing write shows. Running past the size given to the stream throws
 * XMStreamOverflow.
 */
#include "messages/stream/CBitStream.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using TBytes = std::vector<unsigned char>;

// A buffer of the given size, pre-filled, and a stream over it.
struct SStreamOver
{
    // The stream works directly on the vector's storage, which lets a test inspect the bytes after
    // each call. The vector must not grow while the stream is in use, as that can move the
    // storage.
    explicit SStreamOver(TBytes initial) : bytes(std::move(initial)), stream(Size(), bytes.data())
    {
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }

    // Must stay declared before the stream: members are initialised in declaration order, and the
    // stream takes its size and address from here.
    TBytes bytes;
    CBitStream stream;
};
} // namespace

TEST(BitStream, BitFieldsPackMostSignificantBitFirst)
{
    SStreamOver s(TBytes(2, 0));
    s.stream.PutUBits(3, 5);
    s.stream.PutUBits(5, 1);
    // 5 in three bits is 101 and 1 in five bits is 00001, together 10100001, or 0xA1.
    EXPECT_EQ(s.bytes[0], 0xA1);
    EXPECT_EQ(s.stream.GetUsedBytes(), 1u);

    s.stream.ResetIndex();
    EXPECT_EQ(s.stream.GetUBits(3), 5);
    EXPECT_EQ(s.stream.GetUBits(5), 1);
    EXPECT_EQ(s.stream.GetPos(), 8u);
}

TEST(BitStream, ByteFieldsAlign)
{
    SStreamOver s(TBytes(4, 0xEE));
    s.stream.PutUBits(3, 5);
    s.stream.PutUByte(0x7F);
    // The fill 0xEE would leave 10101110, or 0xAE, behind the 101 if the writer merely skipped the
    // five spare bits.
    EXPECT_EQ(s.bytes[0], 0xA0) << "the writer pads with zero bits";
    EXPECT_EQ(s.bytes[1], 0x7F);
    EXPECT_EQ(s.stream.GetUsedBytes(), 2u);

    s.stream.ResetIndex();
    EXPECT_EQ(s.stream.GetUBits(3), 5);
    EXPECT_EQ(s.stream.GetUByte(), 0x7F) << "the reader skips the padding";

    // A byte field that already starts on a boundary adds nothing.
    s.stream.PutUByte(0x01);
    EXPECT_EQ(s.stream.GetUsedBytes(), 3u);
    EXPECT_EQ(s.bytes[2], 0x01);
}

TEST(BitStream, FieldsAcrossByteBoundariesKeepOtherBits)
{
    struct SCase
    {
        unsigned bitIndex;
        unsigned char n;
        unsigned char value;
        unsigned char fill;
        std::array<unsigned char, 2> expected;
    };
    // The value's high bits end the first byte and its low bits open the second. For 0xA5 at bit
    // 5, 101 lands in byte 0 as 0x05 and 00101 tops byte 1 as 0x28. The row filled with 0xFF shows
    // that writing zeros clears the four bits of the field and no others.
    const SCase cases[] = {
        {6, 4, 0xF, 0x00, {0x03, 0xC0}},  {6, 4, 0x0, 0xFF, {0xFC, 0x3F}},
        {6, 4, 0x9, 0x00, {0x02, 0x40}},  {1, 8, 0xFF, 0x00, {0x7F, 0x80}},
        {7, 2, 0x2, 0x00, {0x01, 0x00}},  {4, 3, 0x7, 0x00, {0x0E, 0x00}},
        {5, 8, 0xA5, 0x00, {0x05, 0x28}},
    };
    for (const SCase& c : cases)
    {
        SStreamOver s(TBytes(2, c.fill));
        s.stream.SetPos(c.bitIndex);
        s.stream.PutUBits(c.n, c.value);
        EXPECT_EQ(s.bytes[0], c.expected[0]) << "bit " << c.bitIndex << " n " << int(c.n);
        EXPECT_EQ(s.bytes[1], c.expected[1]) << "bit " << c.bitIndex << " n " << int(c.n);
        EXPECT_EQ(s.stream.GetPos(), c.bitIndex + c.n);

        s.stream.SetPos(c.bitIndex);
        // The mask keeps the low n bits, for example 0x0F for n = 4, as the reader returns no bits
        // from outside the field.
        EXPECT_EQ(s.stream.GetUBits(c.n), c.value & ((1u << c.n) - 1));
    }
}

TEST(BitStream, WritingLowBitsOnly)
{
    SStreamOver s(TBytes(1, 0));
    // 0xFD is 11111101; its upper five bits must not spill into the neighbouring bits.
    s.stream.PutUBits(3, 0xFD); // only 101 lands
    s.stream.PutUBits(5, 0);
    EXPECT_EQ(s.bytes[0], 0xA0);
}

TEST(BitStream, SignedBitsAreSignExtended)
{
    struct SCase
    {
        unsigned char n;
        unsigned char raw;
        signed char value;
    };
    // The top bit of the field is the sign: in four bits 1000 reads as -8 and 0111 as 7, and a
    // one-bit field holding 1 reads as -1.
    const SCase cases[] = {{4, 0xF, -1},    {4, 0x7, 7},    {4, 0x8, -8},  {1, 1, -1},
                           {8, 0x80, -128}, {8, 0x7F, 127}, {7, 0x40, -64}};
    for (const SCase& c : cases)
    {
        SStreamOver s(TBytes(2, 0));
        s.stream.PutUBits(c.n, c.raw);
        s.stream.ResetIndex();
        EXPECT_EQ(s.stream.GetSBits(c.n), c.value) << int(c.n) << " bits " << int(c.raw);

        // The reverse direction: -8 is 0xF8 as a byte, and its low four bits give the raw 0x8.
        SStreamOver w(TBytes(2, 0));
        w.stream.PutSBits(c.n, c.value);
        w.stream.ResetIndex();
        EXPECT_EQ(w.stream.GetUBits(c.n), c.raw);
    }
}

TEST(BitStream, SingleBitsAndMasks)
{
    SStreamOver s(TBytes(1, 0));
    for (bool b : {true, false, true, true, false, false, true, false})
    {
        s.stream.PutBit(b);
    }
    // The first bit written is the highest: 10110010 is 0xB2.
    EXPECT_EQ(s.bytes[0], 0xB2);
    s.stream.ResetIndex();
    EXPECT_TRUE(s.stream.GetBit());
    EXPECT_FALSE(s.stream.GetBit());
    // The first argument is the number of ones, the second their distance from the top of a 16-bit
    // value. Three ones after six zeros give 0000001110000000, or 0x0380, a field that straddles
    // two bytes.
    EXPECT_EQ(s.stream.CreateMask(3, 6), 0x0380);
    EXPECT_EQ(s.stream.CreateMask(8, 0), 0xFF00);
    EXPECT_EQ(s.stream.CreateMask(1, 7), 0x0100);
}

TEST(BitStream, UsedBytesAndWritePosAsSize)
{
    SStreamOver s(TBytes(8, 0));
    s.stream.PutUBits(8, 0x12);
    s.stream.PutUBits(5, 0x1F);
    EXPECT_EQ(s.stream.GetPos(), 13u);
    // 13 bits count as two used bytes, since a partly filled byte is rounded up.
    EXPECT_EQ(s.stream.GetUsedBytes(), 2u);
    s.stream.SetWritePosAsSize();
    EXPECT_EQ(s.stream.GetSize(), 2u);

    s.stream.ResetIndex();
    EXPECT_EQ(s.stream.GetUByte(), 0x12);
    EXPECT_EQ(s.stream.GetUBits(5), 0x1F);
    // After 13 bits the read aligns to 16, which is the end of the size just set, so it throws
    // although the vector itself has eight bytes.
    EXPECT_THROW(s.stream.GetUByte(), XMStreamOverflow);

    // Moving past the size without writing never makes the size grow.
    SStreamOver t(TBytes(4, 0));
    // Unlike SkipBits, IncreaseIndex does not throw past the end; here it moves 100 bytes into a
    // four-byte stream, and the size stays at four.
    t.stream.IncreaseIndex(100 * 8);
    t.stream.SetWritePosAsSize();
    EXPECT_EQ(t.stream.GetSize(), 4u);
}

TEST(BitStream, PositionMoves)
{
    SStreamOver s(TBytes{0x11, 0x22, 0x33, 0x44});
    s.stream.IncreaseIndex(11);
    EXPECT_EQ(s.stream.GetPos(), 11u);
    s.stream.DecreaseIndex(3);
    EXPECT_EQ(s.stream.GetPos(), 8u);
    s.stream.UnreadBits(8);
    EXPECT_EQ(s.stream.GetPos(), 0u);
    s.stream.SkipBits(3);
    // Skipping whole bytes aligns first: index 3 goes to 8, then one byte on to 16.
    s.stream.SkipBytes(1);
    EXPECT_EQ(s.stream.GetPos(), 16u) << "aligned, then one byte";
    EXPECT_EQ(s.stream.PeekUByte(), 0x33);
    EXPECT_EQ(s.stream.GetPos(), 16u);
    s.stream.SetPos(17);
    // A peek does not consume the byte, but it can still move the index: 17 becomes 24, the start
    // of the byte 0x44.
    EXPECT_EQ(s.stream.PeekUByte(), 0x44) << "peeking aligns";
    EXPECT_EQ(s.stream.GetPos(), 24u);
    // A byte flag is true for a nonzero byte, not just for 1; here it reads 0x44.
    EXPECT_EQ(s.stream.GetByteFlag(), true);
    s.stream.SetPos(0);
    s.stream.SkipBits(0);
    EXPECT_EQ(s.stream.GetPos(), 0u);
}

TEST(BitStream, WordsAreBigEndian)
{
    SStreamOver s(TBytes(4, 0));
    s.stream.PutUWord(0x1234);
    s.stream.PutSWord(-2);
    EXPECT_EQ(s.bytes, (TBytes{0x12, 0x34, 0xFF, 0xFE}));
    s.stream.ResetIndex();
    EXPECT_EQ(s.stream.GetUWord(), 0x1234);
    EXPECT_EQ(s.stream.GetSWord(), -2);
}

TEST(BitStream, FourteenBitWords)
{
    struct SCase
    {
        unsigned short word;
        TBytes bytes;
    };
    // The high seven bits go into the first byte and the low seven into the second, so neither has
    // its top bit set. 0x1234 is 4660, that is 36 * 128 + 52, which gives 0x24 and 0x34. The
    // largest value is 16383.
    const SCase cases[] = {{0x1234, {0x24, 0x34}},
                           {0, {0x00, 0x00}},
                           {16383, {0x7F, 0x7F}},
                           {128, {0x01, 0x00}},
                           {127, {0x00, 0x7F}}};
    for (const SCase& c : cases)
    {
        SStreamOver s(TBytes(2, 0xFF));
        s.stream.Put14BitWord(c.word);
        EXPECT_EQ(s.bytes, c.bytes) << c.word;
        s.stream.ResetIndex();
        EXPECT_EQ(s.stream.Get14BitWord(), c.word);
    }

    // The low 7 bits first, both bytes masked.
    SStreamOver low(TBytes{0x34, 0x24});
    EXPECT_EQ(low.stream.GetUWordMSBZeros(), 0x1234);
    SStreamOver masked(TBytes{0xB4, 0xA4});
    // Clearing the top bits turns 0xB4 and 0xA4 into 0x34 and 0x24, the same pair as before.
    EXPECT_EQ(masked.stream.GetUWordMSBZeros(), 0x1234);
    // The plain reader masks neither byte.
    SStreamOver unmasked(TBytes{0x81, 0x80});
    // The two parts overlap here: 0x81 << 7 is 0x4080, which already contains 0x80, so OR leaves
    // 0x4080 where adding would give 0x4100. The result lies above the 14-bit maximum.
    EXPECT_EQ(unmasked.stream.Get14BitWord(), (0x81 << 7) | 0x80);
}

TEST(BitStream, SignedAndFlagBytes)
{
    SStreamOver s(TBytes(5, 0));
    s.stream.PutSByte(-3);
    s.stream.PutUByteWithMSBZero(0x90);
    s.stream.FillUBytes(0x5A, 2);
    s.stream.PutUByte(0);
    EXPECT_EQ(s.bytes, (TBytes{0xFD, 0x90, 0x5A, 0x5A, 0x00}));
    s.stream.ResetIndex();
    EXPECT_EQ(s.stream.GetSByte(), -3);
    EXPECT_EQ(s.stream.GetUByte(), 0x90);
    EXPECT_TRUE(s.stream.GetByteFlag());
    // Steps over the second 0x5A, so that the next flag is read from the final zero byte.
    s.stream.SkipBytes(1);
    EXPECT_FALSE(s.stream.GetByteFlag());
}

TEST(BitStream, VariableStrings)
{
    struct SCase
    {
        std::string text;
        unsigned short max;
        TBytes written;
    };
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    // A zero byte ends the text when it is shorter than the maximum. A text of exactly 16
    // characters fills the field with no terminator, a longer one is cut to 16, and a maximum of 0
    // writes nothing at all.
    const SCase cases[] = {
        {"AB", 16, {0x41, 0x42, 0x00}},
        {"", 16, {0x00}},
        {sixteen, 16, TBytes(sixteen.begin(), sixteen.end())},
        {twenty, 16, TBytes(sixteen.begin(), sixteen.end())},
        {"ABC", 0, {}},
    };
    for (const SCase& c : cases)
    {
        // 20 bytes leave room behind the longest result, 16 bytes, for the marker check below.
        SStreamOver s(TBytes(20, 0xEE));
        s.stream.PutString(c.text, c.max);
        EXPECT_EQ(s.stream.GetUsedBytes(), c.written.size()) << c.text;
        EXPECT_EQ(TBytes(s.bytes.begin(), s.bytes.begin() + c.written.size()), c.written) << c.text;
        EXPECT_EQ(s.bytes[c.written.size()], 0xEE) << "nothing more is written";
    }

    SStreamOver ab(TBytes{0x41, 0x42, 0x00, 0x43});
    EXPECT_EQ(ab.stream.GetString(16), "AB");
    EXPECT_EQ(ab.stream.GetUsedBytes(), 3u) << "the zero byte is consumed";

    SStreamOver full(TBytes(sixteen.begin(), sixteen.end()));
    full.bytes.push_back('Z');
    // push_back may have moved the storage, so a new stream is made over the current address. Its
    // 17 bytes include the Z, which a read limited to 16 must leave alone.
    CBitStream fullStream(17, full.bytes.data());
    EXPECT_EQ(fullStream.GetString(16), sixteen);
    EXPECT_EQ(fullStream.GetUsedBytes(), 16u);
}

TEST(BitStream, FixedLengthStrings)
{
    SStreamOver s(TBytes(6, 0xEE));
    // The field takes its full length whatever the text: AB is filled up with two zeros, and XYZ
    // in two bytes is cut to XY without a terminator.
    s.stream.PutStringFixLength("AB", 4);
    EXPECT_EQ(s.bytes, (TBytes{0x41, 0x42, 0x00, 0x00, 0xEE, 0xEE}));
    s.stream.PutStringFixLength("XYZ", 2);
    EXPECT_EQ(s.bytes, (TBytes{0x41, 0x42, 0x00, 0x00, 0x58, 0x59}));

    SStreamOver r(TBytes{0x41, 0x42, 0x00, 0x58, 0x43, 0x44});
    // The text ends at the first zero, yet all four bytes are consumed, so the 0x58 behind the
    // zero is dropped and the next field starts at 0x43.
    EXPECT_EQ(r.stream.GetStringFixLength(4), "AB");
    EXPECT_EQ(r.stream.GetUsedBytes(), 4u);
    EXPECT_EQ(r.stream.GetStringFixLength(2), "CD");
}

TEST(BitStream, StringsAlignFirst)
{
    SStreamOver s(TBytes(4, 0xFF));
    s.stream.PutBit(true);
    s.stream.PutString("A", 4);
    // The seven bits after the single 1 are cleared from the 0xFF fill, and the text starts in the
    // next byte.
    EXPECT_EQ(s.bytes[0], 0x80);
    EXPECT_EQ(s.bytes[1], 0x41);
    s.stream.ResetIndex();
    EXPECT_TRUE(s.stream.GetBit());
    EXPECT_EQ(s.stream.GetString(4), "A");
}

TEST(BitStream, ZeroPadding)
{
    SStreamOver s(TBytes(2, 0xFF));
    s.stream.ZeroPad(3);
    // Three zeros at the top of 0xFF leave 00011111, or 0x1F; padding to the boundary then clears
    // the other five bits.
    EXPECT_EQ(s.bytes[0], 0x1F);
    s.stream.ZeroPadToByteBoundary();
    EXPECT_EQ(s.bytes[0], 0x00);
    EXPECT_EQ(s.stream.GetPos(), 8u);
    s.stream.ZeroPadToByteBoundary();
    EXPECT_EQ(s.stream.GetPos(), 8u) << "nothing on a boundary";
    s.stream.MoveToByteBoundary();
    EXPECT_EQ(s.stream.GetPos(), 8u);
    s.stream.SetPos(9);
    s.stream.MoveToByteBoundary();
    EXPECT_EQ(s.stream.GetPos(), 16u);
    EXPECT_EQ(s.bytes[1], 0xFF) << "moving writes nothing";
}

// Every overflowing operation throws, touches no byte, and keeps the position
// it had after its alignment.
TEST(BitStream, OverflowLeavesTheBufferUnchanged)
{
    struct SCase
    {
        const char* name;
        // Both positions are bit indices into a stream of 16 bits. They differ in the rows that
        // start at 13, where the byte operation aligns to 16 before it finds no room.
        std::uint64_t startPos;
        std::uint64_t posAfter;
        void (*operation)(CBitStream&);
    };
    // Each row fails by needing more than the 16 bits: four bits from 14 would end at 18.
    // PutString fails although its two letters fit, because the terminator needs a third byte.
    const SCase cases[] = {
        {"PutBit at the end", 16, 16, [](CBitStream& s) { s.PutBit(true); }},
        {"PutUBits needing a third byte", 14, 14, [](CBitStream& s) { s.PutUBits(4, 0xF); }},
        {"GetUBits needing a third byte", 14, 14, [](CBitStream& s) { s.GetUBits(4); }},
        {"SkipBits past the end", 8, 8, [](CBitStream& s) { s.SkipBits(9); }},
        {"PutUByte pads first", 13, 16, [](CBitStream& s) { s.PutUByte(0x55); }},
        {"GetUByte aligns first", 13, 16, [](CBitStream& s) { s.GetUByte(); }},
        {"PeekUByte", 16, 16, [](CBitStream& s) { s.PeekUByte(); }},
        {"PutUWord", 8, 8, [](CBitStream& s) { s.PutUWord(0x1234); }},
        {"GetUWord", 8, 8, [](CBitStream& s) { s.GetUWord(); }},
        {"Put14BitWord", 8, 8, [](CBitStream& s) { s.Put14BitWord(0x1234); }},
        {"Get14BitWord", 8, 8, [](CBitStream& s) { s.Get14BitWord(); }},
        {"GetUWordMSBZeros", 8, 8, [](CBitStream& s) { s.GetUWordMSBZeros(); }},
        {"FillUBytes", 0, 0, [](CBitStream& s) { s.FillUBytes(0x55, 3); }},
        {"PutString", 0, 0, [](CBitStream& s) { s.PutString("AB", 16); }},
        {"PutStringFixLength", 8, 8, [](CBitStream& s) { s.PutStringFixLength("A", 2); }},
        {"GetStringFixLength", 8, 8, [](CBitStream& s) { s.GetStringFixLength(2); }},
    };
    for (const SCase& c : cases)
    {
        // The second byte keeps ones where padding would write zeros, so a
        // failing padded write shows as a changed byte.
        TBytes bytes{0x12, 0x3F, 0x99};
        // The stream is told of two bytes while the vector has three, so the 0x99 behind the end
        // reveals a write past the size.
        CBitStream stream(2, bytes.data());
        stream.SetPos(c.startPos);
        EXPECT_THROW(c.operation(stream), XMStreamOverflow) << c.name;
        EXPECT_EQ(stream.GetPos(), c.posAfter) << c.name;
        EXPECT_EQ(bytes[2], 0x99) << c.name;
        EXPECT_EQ(bytes[0], 0x12) << c.name;
        // The row is picked out by its name, so renaming it in the table means changing this text
        // too.
        if (std::string(c.name) == "PutUByte pads first")
        {
            // 0x3F is 00111111, and padding from bit 13 clears its last three bits, giving
            // 00111000, or 0x38. The read that starts at 13 aligns without writing and leaves
            // 0x3F.
            EXPECT_EQ(bytes[1], 0x38) << "the padding done before the check stays";
        }
        else
        {
            EXPECT_EQ(bytes[1], 0x3F) << c.name;
        }
    }
}

TEST(BitStream, ReadingAVariableStringStopsAtTheSize)
{
    TBytes bytes{0x41, 0x42, 0x43};
    CBitStream stream(2, bytes.data());
    // Neither byte within the size is zero and the maximum is not reached, so the read throws
    // instead of going on to the 0x43 behind the end.
    EXPECT_THROW(stream.GetString(16), XMStreamOverflow);

    CBitStream unterminated(2, bytes.data());
    EXPECT_EQ(unterminated.GetString(2), "AB") << "max reached within the size";
}

TEST(BitStream, ReadingBeyondWhatWasWrittenWithinTheSizeIsNoError)
{
    TBytes bytes{0x00, 0x77};
    CBitStream stream(2, bytes.data());
    stream.PutUByte(0x01);
    // The write left the shared index at byte 1, so the read returns what the buffer already held
    // there. The limit is the stream's size, not the amount written.
    EXPECT_EQ(stream.GetUByte(), 0x77);
}
