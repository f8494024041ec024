/*
 * Tests the textpad chunk, whose length word gives the number of text bytes that follow it without
 * a terminator. The constructor cuts its text to 1024 characters, whereas the reader accepts a
 * longer text whole.
 */
#include "portable/File/NSFile_V11/CTextpadData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CTextpadData_11;

TEST(TextpadDataTest, ChunkIsTagLengthWordAndText)
{
    EXPECT_EQ(WriteRecord(CTextpadData_11()), (TBytes{0x6f, 0x00, 0x00}));
    EXPECT_EQ(WriteRecord(CTextpadData_11("Hi\rthere")),
              (TBytes{0x6f, 0x00, 0x08, 'H', 'i', '\r', 't', 'h', 'e', 'r', 'e'}));
}

TEST(TextpadDataTest, TextIsCutToOneThousandTwentyFourCharacters)
{
    const CTextpadData_11 record(std::string(2000, 'x'));
    EXPECT_EQ(record.GetText().size(), 1024u);
    const TBytes chunk = WriteRecord(record);
    EXPECT_EQ(chunk.size(), 3u + 1024u);
    // 1024 is 0x0400, stored high byte first.
    EXPECT_EQ(chunk[1], 0x04);
    EXPECT_EQ(chunk[2], 0x00);

    CTextpadData_11 read;
    ReadRecord(read, chunk);
    EXPECT_EQ(read.GetText(), std::string(1024, 'x'));
}

TEST(TextpadDataTest, ReaderStopsAtAZeroByteAndTakesLongerTextsAsRead)
{
    {
        CTextpadData_11 read("old");
        CReadStream stream({0x6f, 0x00, 0x05, 'a', 'b', 0, 'c', 'd'});
        read.ReadStream(*stream);
        EXPECT_EQ(read.GetText(), "ab");
        // Three head bytes, then a, b and the zero. The c and d stay unread although the length
        // word covers them, so the stream does not stand at the end of the chunk.
        EXPECT_EQ(stream->GetPos(), 6u * 8u);
    }
    {
        TBytes chunk{0x6f, 0x05, 0x00};
        chunk.resize(3 + 1280, 'y');
        CTextpadData_11 read;
        ReadRecord(read, chunk);
        EXPECT_EQ(read.GetText().size(), 1280u);
    }
}

TEST(TextpadDataTest, MalformedChunksAreCorrupt)
{
    CTextpadData_11 record("keep");
    ExpectCorrupt(record, {0x69, 0x00, 0x01, 'a'}, 1);
    // A length word past the stream's end.
    ExpectCorrupt(record, {0x6f, 0x00, 0x05, 'a', 'b'}, 3);
    // Both chunks failed before the old text was replaced.
    EXPECT_EQ(record.GetText(), "keep");
    CReadStream shortChunk(TBytes{0x6f, 0x00});
    EXPECT_THROW(record.ReadStream(*shortChunk), XMStreamOverflow);
}
