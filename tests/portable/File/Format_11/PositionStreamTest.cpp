/*
 * Pins down how the bit streams read and write fields of up to 32 bits at arbitrary bit positions
 * in a caller's byte buffer. Positions count from the most significant bit of the first byte.
 * Sequential reads and writes move the position, while peeks and the AtPos calls leave it alone.
 * An append clears the rest of its last byte, so a field among others has to be changed with an
 * AtPos write. An access past the end throws XMStreamOverflow and leaves position and bytes as
 * they were.
 */
#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamIO.h"
#include "portable/File/Format_11/CBitStreamO.h"
#include "portable/File/Format_11/ClrAndWrite8.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

TEST(PositionStreamTest, ReadsUnalignedFieldsMostSignificantBitFirst)
{
    // The bits are 1010 0101 0000 1111: the first three, 101, give 5, and the next nine, 0 0101
    // 0000, cross the byte border and give 0x50. A read of no bits gives 0 and stays at 12.
    const TBytes bytes{0xA5, 0x0F};
    CBitStreamI stream(bytes);
    EXPECT_EQ(stream.GetSize(), 16u);
    EXPECT_EQ(stream.Rd_U(3), 5u);
    EXPECT_EQ(stream.Rd_U(9), 0x50u);
    EXPECT_EQ(stream.GetPos(), 12u);
    EXPECT_EQ(stream.Rd_U(0), 0u);
    EXPECT_EQ(stream.GetPos(), 12u);

    stream.SetPos(4);
    EXPECT_EQ(stream.Pk_U8(), 0x50u);
    EXPECT_EQ(stream.GetPos(), 4u);
    EXPECT_EQ(stream.Pk_Bit(), false);
    // Sixteen bits from position 4 would end at 20, past the 16 there are.
    EXPECT_THROW(stream.Pk_U16(), XMStreamOverflow);
    EXPECT_EQ(stream.GetPos(), 4u);
}

TEST(PositionStreamTest, SignedReadsExtendFromTheTopBit)
{
    // The bits 1110 at position 0, then 0111.
    const TBytes bytes{0xE7};
    CBitStreamI stream(bytes);
    // 1110 is 14 unsigned; with its top bit set it counts as 14 - 16 = -2, while 0111 stays 7.
    EXPECT_EQ(stream.RdAtPos_S(0, 4), -2);
    EXPECT_EQ(stream.GetPos(), 0u);
    EXPECT_EQ(stream.Rd_S(4), -2);
    EXPECT_EQ(stream.Rd_S(4), 7);
    stream.SetPos(0);
    EXPECT_EQ(stream.Pk_S8(), static_cast<std::int8_t>(0xE7));
    EXPECT_EQ(stream.Rd_S8(), static_cast<std::int8_t>(0xE7));
}

TEST(PositionStreamTest, SixteenBitReadAtAnOddNibble)
{
    const TBytes bytes{0x12, 0x34, 0x56};
    CBitStreamI stream(bytes);
    stream.SetPos(4);
    // Starting at the second hex digit, the read takes 2, 3, 4 and 5 from three different bytes.
    EXPECT_EQ(stream.Rd_U16(), 0x2345u);
    EXPECT_EQ(stream.GetPos(), 20u);
    EXPECT_EQ(stream.RdAtPos_U(0, 24), 0x123456u);
    EXPECT_EQ(stream.ReadAtPos(12, 8), 0x45u);
}

TEST(PositionStreamTest, AppendingClearsWhatFollowsInTheByte)
{
    TBytes bytes(2, 0);
    CBitStreamO stream(bytes);
    // 101 and then seven ones make 1011 1111 11; the six bits left in the second byte become 0,
    // hence 0xC0.
    stream.Wr_U(5, 3);
    stream.Wr_U(127, 7);
    EXPECT_EQ(bytes, (TBytes{0xBF, 0xC0}));
    EXPECT_EQ(stream.GetPos(), 10u);

    // An append at a byte boundary replaces the whole byte.
    TBytes full{0xFF, 0xFF};
    CBitStreamO over(full);
    over.SetPos(8);
    over.Write(0x01, 8);
    EXPECT_EQ(full, (TBytes{0xFF, 0x01}));
    // Only the low n bits of a value are written.
    over.SetPos(0);
    // Of 0x1F3 only the low digit 3 goes out, into the upper half of the byte; the lower half is
    // cleared, which gives 0x30.
    over.Wr_U(0x1F3, 4);
    EXPECT_EQ(full[0], 0x30);
}

TEST(PositionStreamTest, WritingAtAPositionKeepsEveryOtherBit)
{
    TBytes bytes{0xFF, 0xFF};
    CBitStreamO stream(bytes);
    // The arguments are position, value, width. The value 0000 1111 covers bits 4 to 11, so only
    // the low half of the first byte turns to zeros.
    stream.WrAtPos_U(4, 0xF, 8);
    EXPECT_EQ(bytes, (TBytes{0xF0, 0xFF}));
    EXPECT_EQ(stream.GetPos(), 0u);

    TBytes wide(4, 0xFF);
    CBitStreamO wideStream(wide);
    // The field covers bits 3 to 22 of 32, which leaves three ones before it and nine after it to
    // check.
    wideStream.WrAtPos_S(3, -2, 20);
    EXPECT_EQ(wideStream.GetPos(), 0u);
    CBitStreamI back(wide);
    EXPECT_EQ(back.RdAtPos_S(3, 20), -2);
    EXPECT_EQ(back.RdAtPos_U(0, 3), 7u);
    EXPECT_EQ(back.RdAtPos_U(23, 9), 0x1FFu);
}

TEST(PositionStreamTest, ClrAndWrite8KeepsTheBitsAroundTheGroup)
{
    struct SCase
    {
        TBytes fBefore;
        unsigned fOffset, fValue, fWidth;
        TBytes fAfter;
    };
    // In the first case bits 2 to 4 of 1111 1111 are cleared, giving 1100 0111 = 0xC7. The second
    // and third groups straddle the two bytes, and the last fills one exactly.
    const SCase cases[] = {
        {{0xFF, 0xFF}, 2, 0, 3, {0xC7, 0xFF}},
        {{0x00, 0x00}, 6, 0xF, 4, {0x03, 0xC0}},
        {{0xFF, 0xFF}, 5, 0x00, 8, {0xF8, 0x07}},
        {{0x00, 0x00}, 0, 0xAB, 8, {0xAB, 0x00}},
    };
    for (const SCase& c : cases)
    {
        TBytes bytes = c.fBefore;
        ClrAndWrite8(bytes, c.fOffset, c.fValue, c.fWidth);
        EXPECT_EQ(bytes, c.fAfter) << "offset " << c.fOffset << " width " << c.fWidth;
    }
    TBytes one{0xFF};
    // Half of the group would fit, yet the byte has to stay whole: the bounds are checked before
    // the first change.
    EXPECT_THROW(ClrAndWrite8(one, 4, 0, 8), XMStreamOverflow);
    EXPECT_EQ(one[0], 0xFF);
}

TEST(PositionStreamTest, SetPosReturnsThePreviousPosition)
{
    const TBytes bytes{1, 2, 3};
    CBitStreamI in(bytes);
    in.Rd_U(7);
    EXPECT_EQ(in.SetPos(16), 7u);
    EXPECT_EQ(in.SetPos(3), 16u);
    TBytes out(3);
    CBitStreamO writer(out);
    writer.Wr_U(1, 9);
    EXPECT_EQ(writer.SetPos(0), 9u);
}

TEST(PositionStreamTest, MixedWidthsRoundTrip)
{
    // A fixed seed gives the same fields on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 50; ++round)
    {
        std::vector<std::pair<unsigned, std::uint32_t>> fields;
        std::uint32_t bits = 0;
        for (int i = 0; i < 40; ++i)
        {
            const unsigned width = random() % 33;
            // Width 32 needs its own branch, because shifting a 32-bit one by 32 is undefined.
            const std::uint32_t value =
                width == 32 ? random() : random() & ((std::uint32_t(1) << width) - 1);
            fields.emplace_back(width, value);
            bits += width;
        }
        // Rounded up to whole bytes, so the last field ends in the last byte and there is no slack
        // to hide an overrun.
        TBytes buffer((bits + 7) / 8, 0);
        // Reader and writer share the buffer but keep separate positions: after the writes the
        // reader still starts at 0.
        CBitStreamIO io(buffer);
        for (const auto& [width, value] : fields)
        {
            io.Writer().Wr_U(value, width);
        }
        EXPECT_EQ(io.Writer().GetPos(), bits);
        for (const auto& [width, value] : fields)
        {
            ASSERT_EQ(io.Reader().Rd_U(width), value) << "width " << width;
        }
        EXPECT_EQ(io.Reader().GetPos(), bits);
        // Overwriting a field in place leaves every other field as it was.
        const std::size_t pick = random() % fields.size();
        std::uint32_t at = 0;
        for (std::size_t i = 0; i < pick; ++i)
        {
            at += fields[i].first;
        }
        const unsigned width = fields[pick].first;
        // The complement differs from the old value in each bit of the field, so a bit left
        // unwritten shows up below.
        const std::uint32_t replacement =
            width == 0 ? 0 : (~fields[pick].second) & (width == 32 ? ~0u : (1u << width) - 1);
        io.Writer().WrAtPos_U(at, replacement, width);
        fields[pick].second = replacement;
        io.Reader().SetPos(0);
        for (const auto& [w, value] : fields)
        {
            ASSERT_EQ(io.Reader().Rd_U(w), value);
        }
    }
}

TEST(PositionStreamTest, AccessesAtTheBufferEndAreRefused)
{
    const TBytes bytes{0xAB, 0xCD};
    CBitStreamI in(bytes);
    in.SetPos(12);
    EXPECT_EQ(in.Rd_U(4), 0xDu); // the last bits may be read
    EXPECT_THROW(in.Rd_Bit(), XMStreamOverflow);
    EXPECT_EQ(in.GetPos(), 16u);
    in.SetPos(9);
    EXPECT_THROW(in.Rd_U8(), XMStreamOverflow);
    EXPECT_EQ(in.GetPos(), 9u);
    EXPECT_THROW(in.Pk_U16(), XMStreamOverflow);
    EXPECT_THROW(in.RdAtPos_U(0, 33), XMStreamOverflow);
    // Nine bits would fit in the buffer; it is the width above eight that is refused.
    EXPECT_THROW(in.ReadAtPos(0, 9), XMStreamOverflow);
    // 0xFFFFFFF0 + 32 wraps to 16 in 32 bits, exactly the buffer's size, so a check that simply
    // added the two would let this read through.
    in.SetPos(0xFFFFFFF0u);
    EXPECT_THROW(in.Rd_U32(), XMStreamOverflow);

    TBytes out{0x11, 0x22};
    CBitStreamO writer(out);
    writer.SetPos(10);
    EXPECT_THROW(writer.Wr_U8(0xFF), XMStreamOverflow);
    EXPECT_THROW(writer.WrAtPos_U(15, 3, 2), XMStreamOverflow);
    EXPECT_THROW(writer.Write(0, 9), XMStreamOverflow);
    EXPECT_EQ(out, (TBytes{0x11, 0x22}));
    EXPECT_EQ(writer.GetPos(), 10u);
    // Six bits from position 10 end exactly at 16. The top two bits of 0x22 are kept, and 00
    // followed by six ones is 0x3F.
    writer.Wr_U(0x3F, 6);
    EXPECT_EQ(out, (TBytes{0x11, 0x3F}));

    const TBytes empty;
    CBitStreamI nothing(empty);
    EXPECT_THROW(nothing.Rd_Bit(), XMStreamOverflow);
    EXPECT_EQ(nothing.Rd_U(0), 0u);
}
