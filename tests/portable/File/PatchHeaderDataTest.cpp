/*
 * Compares the patch header chunk with a fixed 18-byte image, sends it through a round trip and
 * feeds it values outside their ranges. The body is a fixed run of 120 bits, so its length does
 * not depend on the values. The reader brings bad values into range as the setters do, without
 * adding to the clamp count. Broken chunks end in a corrupt-file error or, when the stream runs
 * out, in an overflow.
 */
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CPatchHeaderData_11;

namespace
{
// Tag 0x21, length 15, then the body. Behind 59 zero bits come voice field 1 (two voices), the
// splitter 600 as 4 and 88 (4 * 128 + 88), octave field 2 (shift 0), seven set colour bits and
// voice mode 1; the last 28 bits are zero. Fields cross byte borders: 0x42 holds the last two bits
// of the voice field and the first six of the splitter.
const TBytes kDefaultChunk{0x21, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x42, 0x58, 0x5f, 0xd0, 0x00, 0x00, 0x00};

// A body of the given fields behind the reserved head (59 zero bits).
TBytes HeaderChunk(unsigned voiceField, unsigned splitter, unsigned octaveField, unsigned colours,
                   unsigned voiceMode, unsigned focused, unsigned category)
{
    // The splitter is a 14-bit value sent as two 7-bit halves, high half first: 12345 would be 96
    // and 57.
    return Chunk(0x21, PackBits({{32, 0},
                                 {27, 0},
                                 {7, voiceField},
                                 {7, splitter >> 7},
                                 {7, splitter & 0x7f},
                                 {3, octaveField},
                                 {7, colours},
                                 {2, voiceMode},
                                 {8, focused},
                                 {8, category},
                                 {4, 0},
                                 {8, 0}}));
}

using PatchHeaderDataTest = ChunkTest;
} // namespace

TEST_F(PatchHeaderDataTest, DefaultRecordWritesTheEighteenByteChunk)
{
    const CPatchHeaderData_11 header;
    EXPECT_EQ(WriteRecord(header), kDefaultChunk);
    EXPECT_EQ(NSFile_V11::kPatchHeaderSize, 120);
}

TEST_F(PatchHeaderDataTest, ChunkIsEighteenBytesWhateverTheValues)
{
    CPatchHeaderData_11 header;
    header.SetVoiceCount(32);
    // 16383 is the largest splitter position and fills both of its 7-bit halves.
    header.SetSplitterPos(16383);
    header.SetOctaveShift(-2);
    header.SetCategory(static_cast<NSFile_V11::ECategory>(15));
    header.fFocusedVariation = 255;
    EXPECT_EQ(WriteRecord(header).size(), 18u);
}

TEST_F(PatchHeaderDataTest, RoundTripKeepsEveryChunkField)
{
    CPatchHeaderData_11 header;
    header.SetVoiceCount(17);
    header.SetOctaveShift(-1);
    header.SetSplitterPos(12345);
    header.SetVisibleCableColor(0, false);
    header.SetVisibleCableColor(5, false);
    header.fVoiceMode = 2;
    header.fFocusedVariation = 7;
    header.SetCategory(static_cast<NSFile_V11::ECategory>(9));

    CPatchHeaderData_11 read;
    // Set before the read, so that the check further down can tell whether reading touches this
    // flag.
    read.SetVisibleCables(false);
    ReadRecord(read, WriteRecord(header));
    EXPECT_EQ(read.GetVoiceCount(), 17);
    EXPECT_EQ(read.GetOctaveShift(), -1);
    EXPECT_EQ(read.GetSplitterPos(), 12345);
    for (unsigned char colour = 0; colour < 7; ++colour)
    {
        EXPECT_EQ(read.IsCabelColorVisible(colour), colour != 0 && colour != 5) << int(colour);
    }
    EXPECT_EQ(read.fVoiceMode, 2u);
    EXPECT_EQ(read.fFocusedVariation, 7);
    EXPECT_EQ(read.GetCategory(), 9u);
    // Not part of the chunk.
    EXPECT_FALSE(read.AreCablesVisible());
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(PatchHeaderDataTest, ReadingAppliesTheSetterRulesWithoutCounting)
{
    struct Case
    {
        unsigned voiceField, octaveField, voiceMode, category;
        int voices, octave;
        unsigned mode, categoryRead;
    };
    // The voice field is the count less one, the octave field the shift plus two. Field 31 gives
    // 32 voices, but 32 would mean 33 and gives 1. Octave fields 0 to 4 stand for -2 to 2, and 5
    // to 7 become 0. A category above 15 becomes 0, while the voice mode keeps all four values of
    // its two bits.
    const Case cases[] = {
        {127, 0, 3, 16, 1, -2, 3, 0}, // 128 voices -> 1; mode 3 kept; category 16 -> 0
        {31, 4, 0, 15, 32, 2, 0, 15}, {32, 5, 1, 255, 1, 0, 1, 0},
        {0, 6, 2, 0, 1, 0, 2, 0},     {1, 7, 1, 3, 2, 0, 1, 3},
    };
    for (const Case& c : cases)
    {
        CPatchHeaderData_11 header;
        ReadRecord(header,
                   HeaderChunk(c.voiceField, 600, c.octaveField, 0x7f, c.voiceMode, 0, c.category));
        EXPECT_EQ(header.GetVoiceCount(), c.voices) << c.voiceField;
        EXPECT_EQ(header.GetOctaveShift(), c.octave) << c.octaveField;
        EXPECT_EQ(header.fVoiceMode, c.mode);
        EXPECT_EQ(header.GetCategory(), c.categoryRead) << c.category;
    }
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(PatchHeaderDataTest, SettersKeepTheirRanges)
{
    CPatchHeaderData_11 header;
    header.SetSplitterPos(100);
    // The splitter treats its two ends differently: a negative position is ignored and the old one
    // stays, while one above 16383 is cut to 16383.
    header.SetSplitterPos(-1);
    EXPECT_EQ(header.GetSplitterPos(), 100);
    header.SetSplitterPos(20000);
    EXPECT_EQ(header.GetSplitterPos(), 16383);
    header.SetVoiceCount(0);
    EXPECT_EQ(header.GetVoiceCount(), 1);
    // A count outside 1 to 32 gives 1 and not the nearest bound, so 33 does not become 32.
    header.SetVoiceCount(33);
    EXPECT_EQ(header.GetVoiceCount(), 1);
    header.SetOctaveShift(3);
    EXPECT_EQ(header.GetOctaveShift(), 0);
    header.SetCategory(static_cast<NSFile_V11::ECategory>(16));
    EXPECT_EQ(header.GetCategory(), 0u);
}

TEST_F(PatchHeaderDataTest, MalformedChunksAreCorrupt)
{
    CPatchHeaderData_11 header;
    header.SetVoiceCount(9);
    // Wrong tag: only the tag byte is consumed and the record is unchanged.
    TBytes wrongTag = kDefaultChunk;
    wrongTag[0] = 0x4a;
    ExpectCorrupt(header, wrongTag, 1);
    EXPECT_EQ(header.GetVoiceCount(), 9);

    // A length word past the stream's end.
    TBytes longLength = kDefaultChunk;
    // The word now says 16 while 15 bytes follow, so reading stops right behind the 3-byte head.
    longLength[2] = 0x10;
    ExpectCorrupt(header, longLength, 3);

    // A length word that disagrees with the body read.
    TBytes shortLength = kDefaultChunk;
    // 14 fits into the stream, so here it is the mismatch with the fixed 15-byte body that gets
    // the chunk refused.
    shortLength[2] = 0x0e;
    ExpectCorrupt(header, shortLength, kAnyPosition);
}

TEST_F(PatchHeaderDataTest, ShortChunkOverflowsTheStream)
{
    CPatchHeaderData_11 header;
    // Two bytes hold the tag and half of the length word, so the stream fails with its own
    // exception and not with the corrupt-file one.
    CReadStream stream(TBytes(kDefaultChunk.begin(), kDefaultChunk.begin() + 2));
    EXPECT_THROW(header.ReadStream(*stream), XMStreamOverflow);
}
