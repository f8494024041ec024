/*
 * Tests the helper that fills in and checks a chunk's length word. For writing, TagWord reserves
 * the 16-bit word behind the tag, the body follows, and WriteSizeAtTag pads it to whole bytes and
 * stores its size in the reserved place. For reading, the order is ReadTag, ReadSize, the body,
 * and VerifySize at the end; CheckFits tests an announced count against the bits left.
 */
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CStreamSizer;

namespace
{
// Writes a tag, then a body of `bits` one-bits, through a sizer.
void WriteChunkOfBits(CBitStream& stream, unsigned bits)
{
    stream.PutUByte(0x33);
    CStreamSizer sizer(stream);
    sizer.TagWord();
    for (unsigned i = 0; i < bits; ++i)
    {
        stream.PutBit(true);
    }
    sizer.WriteSizeAtTag();
}
} // namespace

TEST(StreamSizerTest, LengthWordCountsThePaddedBody)
{
    struct Case
    {
        unsigned bits;
        TBytes expected;
    };
    const Case cases[] = {
        {0, {0x33, 0x00, 0x00}},
        {1, {0x33, 0x00, 0x01, 0x80}},
        {8, {0x33, 0x00, 0x01, 0xff}}, // ends on a boundary: no padding byte
        {9, {0x33, 0x00, 0x02, 0xff, 0x80}},
    };
    for (const Case& c : cases)
    {
        // The 0xEE fill makes unwritten bits visible: a single one-bit must give 0x80, with the
        // seven padding bits really written as zero.
        TBytes buffer(16, 0xEE);
        CBitStream stream(16, buffer.data());
        WriteChunkOfBits(stream, c.bits);
        buffer.resize(stream.GetUsedBytes());
        EXPECT_EQ(buffer, c.expected) << c.bits;
    }
}

TEST(StreamSizerTest, TwoChunksInOneStreamEachCountTheirOwnBody)
{
    TBytes buffer(16, 0xEE);
    CBitStream stream(16, buffer.data());
    WriteChunkOfBits(stream, 3);
    // The second length is 1 again, because its sizer counts from behind its own word and not from
    // the start of the stream.
    WriteChunkOfBits(stream, 3);
    buffer.resize(stream.GetUsedBytes());
    EXPECT_EQ(buffer, (TBytes{0x33, 0x00, 0x01, 0xe0, 0x33, 0x00, 0x01, 0xe0}));
}

TEST(StreamSizerTest, ReaderChecksTagLengthAndBody)
{
    {
        CReadStream stream({0x34, 0x00, 0x01, 0xe0});
        EXPECT_THROW(CStreamSizer::ReadTag(*stream, 0x33), XFileBase);
        EXPECT_EQ(stream->GetPos(), 8u);
    }
    {
        // Length word past the stream's end.
        CReadStream stream({0x33, 0x00, 0x02, 0xe0});
        CStreamSizer::ReadTag(*stream, 0x33);
        CStreamSizer sizer(*stream);
        EXPECT_THROW(sizer.ReadSize(), XFileBase);
    }
    {
        // Body shorter than the word says; counts are checked against it.
        CReadStream stream({0x33, 0x00, 0x02, 0xe0, 0x00});
        CStreamSizer::ReadTag(*stream, 0x33);
        CStreamSizer sizer(*stream);
        sizer.ReadSize();
        EXPECT_EQ(sizer.RemainingBits(), 16u);
        stream->GetUBits(3);
        EXPECT_EQ(sizer.RemainingBits(), 13u);
        // Thirteen items of one bit just fit the 13 bits left, while seven of two bits need 14.
        // VerifySize then fails because the three bits read round up to one byte, not two.
        EXPECT_NO_THROW(sizer.CheckFits(13, 1));
        EXPECT_THROW(sizer.CheckFits(7, 2), XFileBase);
        EXPECT_THROW(sizer.VerifySize(), XFileBase);
    }
    {
        CReadStream stream({0x33, 0x00, 0x01, 0xe0});
        CStreamSizer::ReadTag(*stream, 0x33);
        CStreamSizer sizer(*stream);
        sizer.ReadSize();
        stream->GetUBits(3);
        EXPECT_NO_THROW(sizer.VerifySize());
        // VerifySize also skips the five padding bits, which leaves the stream at the next chunk:
        // 4 * 8 = 32.
        EXPECT_EQ(stream->GetPos(), 32u);
    }
}
