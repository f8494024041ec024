/*
 * Exercises the text side of the older formats, from single bytes up to whole files. The packing
 * and dump header checks compare raw bytes; the stream checks then follow one read position
 * through words, lines and the version line. File checks come last and go through a fixture
 * folder, where a stream is opened or created, read or written, and closed before the result is
 * compared. CStringFile is tested both on memory media and by reading back a file it has created.
 */
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "portable/File/CFileStream.h"
#include "portable/File/CStringFile.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/SysexRoutines.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace OlderFixtures;

namespace
{
// One packing run: the input, the room offered to it, and what must come out.
struct S7To8Case
{
    const char* name;
    std::vector<unsigned char> input;
    std::size_t capacity;
    std::vector<unsigned char> written;
    // Index of the last byte written, not a count: seven bytes give 6. It is 0 both for one byte
    // and for none, so the result alone cannot tell these two apart.
    unsigned short result;
};

// A stream over the text, positioned past its leading white space.
std::unique_ptr<CFileStream> StreamOf(const std::string& text)
{
    auto stream = std::make_unique<CFileStream>();
    stream->ReadFromBytes(BytesOf(text));
    return stream;
}
} // namespace

TEST(TextStreamTest, Convert7To8PacksSevenBitBytesWithinTheOutput)
{
    const std::vector<unsigned char> eight(8, 0x7F);
    // Seven bits of each input byte are joined, highest bit first, and the last output byte is
    // filled up with zero bits. 0x41 is 1000001, which becomes 10000010, or 0x82. Eight inputs
    // make 56 bits, exactly seven bytes; a ninth starts an eighth byte, so 0x40 becomes 0x80.
    const S7To8Case cases[] = {
        {"eight 0x7F", eight, 16, std::vector<unsigned char>(7, 0xFF), 6},
        {"one byte", {0x41}, 16, {0x82}, 0},
        {"nine bytes",
         {0x7F, 0, 0, 0, 0, 0, 0, 0x7F, 0x40},
         16,
         {0xFE, 0, 0, 0, 0, 0, 0x7F, 0x80},
         7},
        {"empty input", {}, 16, {}, 0},
        {"output of three", eight, 3, {0xFF, 0xFF, 0xFF}, 2},
        {"no output", eight, 0, {}, 0},
    };
    for (const S7To8Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Four bytes beyond the stated capacity keep the filler 0xEE. Since the whole buffer is
        // compared below, a write past the capacity, or past the packed data, shows up.
        std::vector<unsigned char> output(c.capacity + 4, 0xEE);
        const unsigned short result = Convert7To8(
            c.input.data(), static_cast<unsigned short>(c.input.size()), output.data(), c.capacity);
        EXPECT_EQ(result, c.result);
        std::vector<unsigned char> expected = c.written;
        expected.resize(output.size(), 0xEE);
        EXPECT_EQ(output, expected);
    }
}

TEST(TextStreamTest, PatchDumpHeaderLayout)
{
    TPatchDumpHeader header;
    // Filled with a value other than zero, so that the zeros found later must have been written by
    // the builder.
    header.fill(0xEE);
    // The last argument goes first: 1, 2, 3 are stored as 3, 1, 2. The name of twenty letters is
    // cut to sixteen at offsets 3 to 18, zeros run from 19 to 34, and the sum byte at 35 completes
    // the 36 bytes.
    EXPECT_EQ(BuildPatchDumpHeader(header, "ABCDEFGHIJKLMNOPQRST", 1, 2, 3), 36u);
    EXPECT_EQ(header[0], 3);
    EXPECT_EQ(header[1], 1);
    EXPECT_EQ(header[2], 2);
    EXPECT_EQ(std::string(header.begin() + 3, header.begin() + 19), "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(
        std::all_of(header.begin() + 19, header.begin() + 35, [](auto b) { return b == 0; }));
    EXPECT_EQ(header[35],
              static_cast<unsigned char>(std::accumulate(header.begin(), header.begin() + 35, 0u)));

    BuildPatchDumpHeader(header, "", 0x80, 0x90, 0xA0);
    EXPECT_TRUE(
        std::all_of(header.begin() + 3, header.begin() + 35, [](auto b) { return b == 0; }));
    // The sum keeps its low byte: 128 + 144 + 160 = 432, and 432 - 256 = 176.
    EXPECT_EQ(header[35], (0x80 + 0x90 + 0xA0) % 256);

    std::string name;
    unsigned char first = 0;
    unsigned char third = 0;
    // The values come back by their argument position, not by their place in the header: the first
    // from offset 1, the third from offset 0.
    EXPECT_EQ(ReadPatchDumpHeader(header, name, first, third), 36u);
    EXPECT_EQ(first, 0x80);
    EXPECT_EQ(third, 0xA0);
    EXPECT_EQ(name, "");
    // A zero inside the name is passed over and does not end it, so the B after it still counts.
    header[3] = 'A';
    header[4] = 0;
    header[5] = 'B';
    ReadPatchDumpHeader(header, name, first, third);
    EXPECT_EQ(name, "AB");
}

TEST(TextStreamTest, ValuesAreReadBetweenWhiteSpaceAndStopAtTheEnd)
{
    const auto stream = StreamOf(" \r\n\tone two\tthree\r\nfour five\r\n");
    std::string value;
    // Comparing does not move the position, whether it matches or not: GetValue below still
    // returns "one". Reading or skipping a value also passes the white space after it.
    EXPECT_TRUE(stream->CompareValue("one"));
    EXPECT_FALSE(stream->CompareValue("two"));
    stream->GetValue(value);
    EXPECT_EQ(value, "one");
    stream->SkipValue();
    stream->GetToEndOfLine(value);
    EXPECT_EQ(value, "three");
    // The search passes "four" to reach "five". It goes forward only, so "one", which lies behind,
    // is not found.
    EXPECT_TRUE(stream->FindValueAndMove("five"));
    EXPECT_FALSE(stream->FindValueAndMove("one"));
    EXPECT_EQ(stream->GetPos(), stream->GetText().size());

    // At the end: empty values, false, and nothing moves.
    stream->GetValue(value);
    EXPECT_EQ(value, "");
    stream->GetToEndOfLine(value);
    EXPECT_EQ(value, "");
    // An empty text does not match the end either.
    EXPECT_FALSE(stream->CompareValue(""));
    stream->SkipValue();
    stream->SkipLine();
    EXPECT_EQ(stream->GetPos(), stream->GetText().size());

    // Goes back to the start of "five", the last value passed before the end; the calls made at
    // the end have not replaced the saved position.
    stream->RestorePos();
    stream->GetValue(value);
    EXPECT_EQ(value, "five");
}

TEST(TextStreamTest, LinesAreSkippedForwardAndBack)
{
    const auto stream = StreamOf("a1 a2\r\nb1 b2\r\nc1\r\n");
    std::string value;
    stream->SkipLine();
    stream->SkipLine();
    EXPECT_TRUE(stream->CompareValue("c1"));
    // Moves to the start of the line before, not to the start of the current one.
    stream->SkipBackLine();
    EXPECT_TRUE(stream->CompareValue("b1"));
    stream->SkipBackLine();
    EXPECT_TRUE(stream->CompareValue("a1"));
    // Already on the first line, so the position stays there.
    stream->SkipBackLine();
    EXPECT_TRUE(stream->CompareValue("a1"));
}

TEST(TextStreamTest, VersionLineOfTheHeaderSection)
{
    // The version line before the section must be passed over. The answer is the whole line with
    // its key, and the stream is left behind the blank line, at the next text.
    const auto stream =
        StreamOf("Version=outside\r\n[Header]\r\nName=x\r\nVersion=Zarn 3.0\r\n\r\nNext");
    EXPECT_EQ(stream->GetFileVersionStr(), "Version=Zarn 3.0");
    EXPECT_TRUE(stream->CompareValue("Next"));

    // Neither version line counts without a [Header] section, and a failed search leaves the
    // position where it was.
    const auto none = StreamOf("Version=1\r\n[Head]\r\nVersion=2\r\n");
    const std::uint32_t before = none->GetPos();
    EXPECT_EQ(none->GetFileVersionStr(), "Not Valid");
    EXPECT_EQ(none->GetPos(), before);
}

TEST(TextStreamTest, FilesAreReadUpToTheirFirstZeroByteAndLimitedTo20000Bytes)
{
    CFixtureFolder folder;
    CFileStream stream;
    stream.Open(folder.Write("zero.txt", {'a', 'b', 0, 'c'}));
    stream.Read();
    EXPECT_EQ(stream.GetText(), "ab");
    stream.Close();

    struct SCase
    {
        std::size_t size;
        bool read;
    };
    // The limit itself is still accepted, one byte more is not, and an empty file is refused with
    // the same error as one too long.
    for (const SCase c : {SCase{20000, true}, SCase{20001, false}, SCase{0, false}})
    {
        SCOPED_TRACE(c.size);
        CFileStream sized;
        sized.Open(folder.Write("sized.txt", TBytes(c.size, 'x')));
        if (c.read)
        {
            sized.Read();
            EXPECT_EQ(sized.GetText().size(), c.size);
        }
        else
        {
            ExpectFileError([&] { sized.Read(); }, XFileBase::kCannotUse,
                            "File format or Alias is not a Velorix file!");
        }
    }
    // A missing file already fails in Open, before a read is tried.
    CFileStream missing;
    ExpectFileError([&] { missing.Open(folder.Spec("missing.txt")); }, XFileBase::kCannotUse,
                    "Can't Open file");
}

TEST(TextStreamTest, WrittenTextReplacesTheFileOnClose)
{
    CFixtureFolder folder;
    CFileStream stream;
    // The pieces are joined as given, with no separator added, and the file is looked at only
    // after Close.
    stream.Create(folder.Spec("out.txt"), &kMacCreator, &kPrefFileType);
    stream.PutValue("one ");
    stream.PutValue("two");
    stream.Write();
    stream.Close();
    EXPECT_EQ(folder.Read("out.txt"), "one two");
}

TEST(TextStreamTest, ReadLineSplitsAtCRAndConsumesTheLineEnds)
{
    // The two line ends in a row are consumed by the first call, so the blank line is not returned
    // as a line of its own. The last text has no line end and still counts; only the call after it
    // returns false.
    std::string bytes = "first\r\n\r\nsecond";
    NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bytes.size()),
                                   reinterpret_cast<NSVostrane::u8*>(bytes.data()));
    std::string line;
    EXPECT_TRUE(CStringFile::ReadLine(media, line));
    EXPECT_EQ(line, "first");
    // Cleared by the caller, so the check does not depend on ReadLine emptying the string.
    line.clear();
    EXPECT_TRUE(CStringFile::ReadLine(media, line));
    EXPECT_EQ(line, "second");
    EXPECT_FALSE(CStringFile::ReadLine(media, line));
}

TEST(TextStreamTest, StringFileReadsBackWhatItCreated)
{
    CFixtureFolder folder;
    CStringFile lines;
    lines.Append("alpha");
    lines.Append("beta gamma");
    lines.Append("delta");
    EXPECT_EQ(lines.GetCountItems(), 3u);
    EXPECT_EQ(lines.GetIndent(1), "beta gamma");
    lines.CreateFile(folder.Spec("lines.txt"), &kMacCreator, &kPrefFileType);
    // The last line gets its line end too.
    EXPECT_EQ(folder.Read("lines.txt"), "alpha\r\nbeta gamma\r\ndelta\r\n");

    CStringFile read;
    // ReadFile replaces the list, so this entry must be gone and the count be 3; AppendFile below
    // adds to it, giving 3 + 3 = 6.
    read.Append("dropped by ReadFile");
    read.ReadFile(folder.Spec("lines.txt"));
    ASSERT_EQ(read.GetCountItems(), 3u);
    EXPECT_EQ(read.GetIndent(0), "alpha");
    EXPECT_EQ(read.GetIndent(2), "delta");
    read.AppendFile(folder.Spec("lines.txt"));
    EXPECT_EQ(read.GetCountItems(), 6u);
    read.DeleteAll();
    EXPECT_EQ(read.GetCountItems(), 0u);
}
