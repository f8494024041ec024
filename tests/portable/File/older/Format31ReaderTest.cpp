/*
 * Checks CFileReader_31 on documents made of text lines, a binary body and a two-byte checksum at
 * the end. Bodies come from fixtures or from WriteMolecules, Format31Document wraps them, and
 * Read31 reads them back. The format line and the version number together choose the class of the
 * data object. Writing is checked by comparing the file with a document built by the fixtures, and
 * SPatchFileHeader is tried on its own at the end.
 */
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/SPatchFileHeader.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <memory>

using namespace OlderFixtures;

namespace
{
const char kPatchLine[] = "Format=Zarn Velorix patch 3.1";
// This line alone does not make a performance: with Version=11 beneath it the body is read as a
// patch, while Version=1 gives a performance whose GetVersion is 11.
const char kPerformanceLine[] = "Format=Zarn Velorix Performance 1.0";

TBytes Version11PatchBody()
{
    CPatchFile_11 patch;
    patch.fPatchHeaderData.SetVoiceCount(5);
    return StreamBytes([&patch](CFileByteStream& s) { patch.WriteMolecules(s); });
}

TBytes Version11PerformanceBody()
{
    const CPerformanceFile_11 performance;
    return StreamBytes([&performance](CFileByteStream& s) { performance.WriteMolecules(s); });
}

std::unique_ptr<CFileData> Read31(const TBytes& bytes)
{
    return CFileReader_31::CreateDataFromBytes(bytes);
}

// The document with one byte of its info line changed.
TBytes WithInfoFlipped(TBytes bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    // The document must hold an Info= line. Adding 5 steps over "Info=" to the first byte after
    // it. Flipping the lowest bit moves the sum by exactly 1, which a comparison modulo 65536
    // cannot miss.
    bytes[text.find("Info=") + 5] ^= 0x01;
    return bytes;
}
} // namespace

TEST(Format31ReaderTest, AVersion7PatchIsWrittenAndReadBack)
{
    const TBytes document = Format31Document(kPatchLine, "Version=7", V7FixtureBody());
    const auto data = Read31(document);
    const auto& patch = dynamic_cast<const CPatchFile_7&>(*data);
    EXPECT_EQ(patch.fPatchHeaderData.GetKBRangeMin(), 12);
    EXPECT_EQ(patch.fModuleNameData[1].GetNumberOfNames(), 1u);

    CFixtureFolder folder;
    CFileReader_31::WriteDataFile(folder.Spec("written.pch"), patch);
    // Byte for byte equality also covers the lines and the checksum that the writer adds around
    // the body.
    EXPECT_EQ(BytesOf(folder.Read("written.pch")), document);
    CFileReader_31 reader;
    const auto again = reader.CreateDataFile(folder.Spec("written.pch"));
    EXPECT_EQ(StreamBytes([&again](CFileByteStream& s) { again->Write(s); }), V7FixtureBody());
    EXPECT_EQ(reader.GetFileType(folder.Spec("written.pch")), CFileData::kFileTypePatch);
}

TEST(Format31ReaderTest, BodiesByVersionAndFormatLine)
{
    struct SBodyCase
    {
        const char* name;
        TBytes document;
        // The expected GetVersion, which can differ from the number in the version line.
        int version;
        CFileData::EFileType type;
    };
    const SBodyCase cases[] = {
        {"version 1", Format31Document(kPatchLine, "Version=1", V1BodyBytes(V1Fixture(1))), 1,
         CFileData::kFileTypePatch},
        {"version 3, blanks and sign",
         Format31Document(kPatchLine, "Version= +3", V1BodyBytes(V1Fixture(3))), 3,
         CFileData::kFileTypePatch},
        {"version 11 patch", Format31Document(kPatchLine, "Version=11", Version11PatchBody()), 11,
         CFileData::kFileTypePatch},
        {"version 11 under the performance line",
         Format31Document(kPerformanceLine, "Version=11", Version11PatchBody()), 11,
         CFileData::kFileTypePatch},
        {"performance of version 1",
         Format31Document(kPerformanceLine, "Version=1", Version11PerformanceBody()), 11,
         CFileData::kFileTypePerformance},
    };
    for (const SBodyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto data = Read31(c.document);
        EXPECT_EQ(data->GetVersion(), c.version);
        EXPECT_EQ(data->GetFileType(), c.type);
    }
    // The loop looks at version and type alone; the voice count 5 shows that the body itself was
    // read.
    const auto patch = Read31(Format31Document(kPatchLine, "Version=11", Version11PatchBody()));
    EXPECT_EQ(dynamic_cast<const CPatchFile_11&>(*patch).fPatchHeaderData.GetVoiceCount(), 5);
}

TEST(Format31ReaderTest, ChecksumFailuresNameTheirDocument)
{
    const std::pair<TBytes, const char*> cases[] = {
        {Format31Document(kPatchLine, "Version=7", V7FixtureBody()),
         "Checksum error. Could not load file."},
        {Format31Document(kPatchLine, "Version=2", V1BodyBytes(V1Fixture(2))),
         "Checksum error. Could not load file."},
        {Format31Document(kPatchLine, "Version=11", Version11PatchBody()),
         "Checksum error. Could not load patch."},
        {Format31Document(kPerformanceLine, "Version=3", Version11PerformanceBody()),
         "Checksum error. Could not load performance."},
    };
    for (const auto& [document, text] : cases)
    {
        SCOPED_TRACE(text);
        // The unchanged document has to load, so that the error below can come from the flipped
        // byte alone.
        EXPECT_NO_THROW(Read31(document));
        ExpectFileError([&] { Read31(WithInfoFlipped(document)); }, XFileBase::kChecksum, text);
    }
}

TEST(Format31ReaderTest, UnsupportedVersionLines)
{
    // A sound version 1 body, so the version line is what gets refused. 8 and 12 follow the
    // accepted 7 and 11, "Version 7" lacks the equals sign, and 4294967303 is 2^32 + 7, which
    // would pass as 7 if it were cut to 32 bits.
    const TBytes body = V1BodyBytes(V1Fixture(1));
    for (const std::string& line : std::initializer_list<std::string>{
             "Version=8", "Version=12", "Version=x", "Version=0", "Version 7", "Version=-1",
             "Version=" + std::string(40, '9'), "Version=4294967303"})
    {
        SCOPED_TRACE(line);
        ExpectFileError([&] { Read31(Format31Document(kPatchLine, line, body)); },
                        XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
    // Forty ones begin like the accepted 1 and 11, but the number is too large and must not be cut
    // down to either.
    ExpectFileError(
        [&]
        {
            Read31(Format31Document(kPerformanceLine, "Version=" + std::string(40, '1'),
                                    Version11PerformanceBody()));
        },
        XFileBase::kUnsupportedVersion, "Unsupported file version");
}

TEST(Format31ReaderTest, TheSumIsComparedModulo65536)
{
    SV1Body body = V1Fixture(4);
    // A tilde is 126, so these characters alone add 126000 to the sum, more than 16 bits hold.
    body.notePad = std::string(1000, '~');
    const TBytes document = Format31Document(kPatchLine, "Version=4", V1BodyBytes(body));
    unsigned long sum = 0;
    // The last two bytes are the checksum and do not count towards the sum.
    for (std::size_t i = 0; i + 2 < document.size(); ++i)
    {
        sum += document[i];
    }
    // Without a sum over 65535 the test would pass and show nothing about the wrap.
    ASSERT_GT(sum, 65535u);
    const auto data = Read31(document);
    EXPECT_EQ(dynamic_cast<const CFile1To6Base&>(*data).fNotePadData.GetText(),
              std::string(1000, '~'));
}

TEST(Format31ReaderTest, ACutDocumentRunsOutOfBytes)
{
    const TBytes document = Format31Document(kPatchLine, "Version=7", V7FixtureBody());
    // Even a document short of its last byte, half of the checksum, must throw, and the error is
    // the stream's overflow rather than a file error.
    for (const std::size_t cut : {std::size_t{40}, document.size() / 2, document.size() - 1})
    {
        SCOPED_TRACE(cut);
        EXPECT_THROW(Read31(TBytes(document.begin(), document.begin() + cut)), XMStreamOverflow);
    }
    ExpectFileError([] { Read31({}); }, XFileBase::kCannotUse,
                    "File format or Alias is not a Velorix file!");
    ExpectFileError([] { Read31(BytesOf("Format=x\rVersion=7\r\n")); }, XFileBase::kCannotUse,
                    "File Corrupt or not a Velorix Q5 File!");
}

TEST(Format31ReaderTest, WritingRefusesWhatCouldNotBeReadBack)
{
    CFixtureFolder folder;
    CPatchFile_11 patch;
    CFileReader_31::WriteDataFile(folder.Spec("v11.pch"), patch);
    EXPECT_EQ(
        BytesOf(folder.Read("v11.pch")),
        Format31Document(kPatchLine, "Version=11",
                         StreamBytes([&patch](CFileByteStream& s) { patch.WriteMolecules(s); })));
    EXPECT_EQ(CFileReader_31().CreateDataFile(folder.Spec("v11.pch"))->GetVersion(), 11);

    const CPerformanceFile_11 performance;
    const CPatchFile_12 later;
    // The casts give both pointers one type, which the braced list needs.
    for (const CFileData* data :
         {static_cast<const CFileData*>(&performance), static_cast<const CFileData*>(&later)})
    {
        ExpectFileError([&] { CFileReader_31::WriteDataFile(folder.Spec("refused.pch"), *data); },
                        XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
    // A refusal must leave no bytes in the target file.
    EXPECT_TRUE(folder.Read("refused.pch").empty());

    NSPlatform::SFileSpec inMissingFolder =
        NSPlatform::FileSpecFromPath(folder.Spec("v11.pch").GetSpec().fFolder + "/none/x.pch");
    const NSVostrane::CFileSpec unwritable(&inMissingFolder);
    ExpectFileError([&] { CFileReader_31::WriteDataFile(unwritable, CPatchFile_5()); },
                    XFileBase::kCannotUse, "Can't save file");
}

// The two directions use different layouts. Write puts out two lines, a two-byte length with the
// high byte first, and the notes.
TEST(Format31ReaderTest, PatchFileHeaderDirections)
{
    SPatchFileHeader header;
    header.SetNotes("Notes");
    EXPECT_TRUE(header.Verify());
    const TBytes written = StreamBytes([&header](CFileByteStream& s) { header.Write(s); });
    EXPECT_EQ(written,
              Concat({BytesOf(Lines({kPatchLine, "Version=11"})), {0, 5}, BytesOf("Notes")}));

    // Reading expects one line, the head byte and 32 bytes before the length. Length 6 covers a,
    // b, the zero, c, d and e; the notes stop at the zero, which leaves "ab".
    const TBytes head = Concat({BytesOf(Lines({"any line"})),
                                {0x42},
                                TBytes(32, 0xAA),
                                {0, 6},
                                BytesOf("ab"),
                                {0},
                                BytesOf("cdef")});
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(head);
    const SPatchFileHeader read(*stream);
    EXPECT_EQ(read.fHeadByte, 0x42);
    EXPECT_EQ(read.fNotes, "ab");
}
