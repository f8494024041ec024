/*
 * Checks the chunk that carries the sounding notes of CCurrentVoiceData_11. It holds one FX voice,
 * a 5-bit count and then the voice area's voices, at three 7-bit values per voice. The count field
 * stores one less than the number of voices, so 1 to 32 can be expressed but not zero, which is
 * why an empty area is written with a default voice.
 */
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V1::CVoice;
using NSFile_V11::CCurrentVoiceData_11;

namespace
{
using CurrentVoiceDataTest = ChunkTest;

std::vector<int> Notes(const std::vector<CVoice>& voices)
{
    std::vector<int> notes;
    for (const CVoice& v : voices)
    {
        notes.push_back(v.fNote);
        notes.push_back(v.fVelocity1);
        notes.push_back(v.fVelocity2);
    }
    return notes;
}
} // namespace

TEST_F(CurrentVoiceDataTest, DefaultRecordWritesFortySevenBitsInSixBytes)
{
    // 21 bits of FX voice, 5 of count and 21 of voice make 47, plus one pad bit. Both notes are
    // 64: the first gives 0x80, and the second starts at bit 26, which gives 0x20. The count field
    // is 0 for one voice.
    EXPECT_EQ(WriteRecord(CCurrentVoiceData_11()),
              (TBytes{0x69, 0x00, 0x06, 0x80, 0x00, 0x00, 0x20, 0x00, 0x00}));
}

TEST_F(CurrentVoiceDataTest, RoundTripCarriesTheFirstFXVoiceAndUpToThirtyTwoVoices)
{
    CCurrentVoiceData_11 record;
    // A new record already has a default voice in each area; without Clear the default FX voice
    // would be the one carried, not (10, 20, 30).
    record.Clear();
    record.AddVoice(NSFile_V7::kFXArea, CVoice(10, 20, 30));
    record.AddVoice(NSFile_V7::kFXArea, CVoice(11, 21, 31));     // not carried
    record.AddVoice(NSFile_V7::kPatchSettings, CVoice(1, 1, 1)); // ignored
    for (unsigned char i = 0; i < 34; ++i)
    {
        record.AddVoice(NSFile_V7::kVoiceArea, CVoice(i, 127, i));
    }
    const TBytes chunk = WriteRecord(record);
    // 21 + 5 + 32 * 21 = 698 bits round up to 88 bytes, after the 3 bytes of tag and length.
    // Voices 32 and 33 are left out.
    EXPECT_EQ(chunk.size(), 3u + (21u + 5u + 32u * 21u + 7u) / 8u);
    CCurrentVoiceData_11 read;
    ReadRecord(read, chunk);
    EXPECT_EQ(Notes(read.GetFXVoices()), (std::vector<int>{10, 20, 30}));
    ASSERT_EQ(read.GetVoiceVoices().size(), 32u);
    EXPECT_EQ(read.GetVoiceVoices()[31].fNote, 31);
    EXPECT_EQ(read.GetVoiceVoices()[31].fVelocity1, 127);
}

TEST_F(CurrentVoiceDataTest, EmptyAreasAreWrittenWithADefaultVoice)
{
    CCurrentVoiceData_11 record;
    record.Clear();
    EXPECT_EQ(WriteRecord(record), WriteRecord(CCurrentVoiceData_11()));
}

TEST_F(CurrentVoiceDataTest, CountFieldThirtyOneReadsThirtyTwoVoices)
{
    TBytes packed(100, 0);
    CBitStream writer(100, packed.data());
    writer.PutUBits(7, 1);
    writer.PutUBits(7, 2);
    writer.PutUBits(7, 3);
    writer.PutUBits(5, 31);
    for (int i = 0; i < 32 * 3; ++i)
    {
        writer.PutUBits(7, 0x7f);
    }
    packed.resize(writer.GetUsedBytes());
    CCurrentVoiceData_11 read;
    ReadRecord(read, Chunk(0x69, packed));
    EXPECT_EQ(Notes(read.GetFXVoices()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.GetVoiceVoices().size(), 32u);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(CurrentVoiceDataTest, MalformedChunksAreCorrupt)
{
    CCurrentVoiceData_11 record;
    ExpectCorrupt(record, {0x6f, 0x00, 0x06, 0x80, 0x00, 0x00, 0x20, 0x00, 0x00}, 1);
    EXPECT_EQ(record.GetVoiceVoices().size(), 1u);
    // A body too short for even the first voice and the count.
    ExpectCorrupt(record, {0x69, 0x00, 0x02, 0x80, 0x00}, 3);
    EXPECT_EQ(record.GetFXVoices().size(), 1u);
    // A count of 32 voices in a body holding one.
    ExpectCorrupt(record, {0x69, 0x00, 0x06, 0x80, 0x00, 0x07, 0xe0, 0x00, 0x00}, kAnyPosition);
    ExpectCorrupt(record, {0x69, 0x00, 0x07, 0x80, 0x00, 0x00, 0x20, 0x00, 0x00}, 3);
}
