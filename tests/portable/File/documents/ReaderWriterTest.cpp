/*
 * Saves and loads patch and performance documents through a real folder. A document is four text
 * lines followed by the binary data: the lines choose the class that is created, and that class
 * then reads the binary part. Most tests save a valid document, change its lines or a few bytes,
 * and expect either a loaded object or an XFileBase of a given kind and text. Loaded objects are
 * compared through the bytes they write. The last test also converts between saving and loading.
 */
#include "messages/stream/CRC.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"
#include "tests/portable/File/documents/DocumentTestSupport.h"
#include "tests/support/CDocumentFolder.h"
#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The error texts are compared whole, so a change of wording in the writer has to be made here
// too.
const std::string kTooLarge = "Can't save the file: it would be larger than the system allows.";
const std::string kFolderGone =
    "Can't save the file: its folder no longer exists (moved, renamed or deleted).";

class ReaderWriterTest : public testing::Test
{
protected:
    // Runs before each test, ahead of the first Saved or Load, because the documents carry a CRC
    // word.
    void SetUp() override { CRC_Init(); }

    // The document of the data object, as saved.
    std::string Saved(const CFileData& data)
    {
        // The file name is fixed, so each call replaces the file of the one before. The returned
        // string is independent of that, and a test can keep several documents.
        CFileReader_Q5_1::WriteDataFile(fFolder.Spec("saved"), data);
        return fFolder.ReadFile("saved");
    }

    std::unique_ptr<CFileData> Load(const std::string& bytes)
    {
        fFolder.WriteFile("load", bytes);
        return CFileReader_Q5_1().CreateDataFile(fFolder.Spec("load"));
    }

    // Asks for the kind alone and creates no data object, so incomplete documents can be given to
    // it.
    CFileData::EFileType KindOf(const std::string& bytes)
    {
        fFolder.WriteFile("kind", bytes);
        return CFileReader_Q5_1().GetFileType(fFolder.Spec("kind"));
    }

    void ExpectLoadError(const std::string& bytes, XFileBase::EFileExeption kind,
                         const std::string& text)
    {
        ExpectError([&] { Load(bytes); }, kind, text);
    }

    // Takes any call, so the same check serves for loading and for saving. Both the kind and the
    // text must match, as several errors share the kind kCannotUse.
    static void ExpectError(const std::function<void()>& call, XFileBase::EFileExeption kind,
                            const std::string& text)
    {
        try
        {
            call();
            ADD_FAILURE() << "no error";
        }
        catch (const XFileBase& error)
        {
            EXPECT_EQ(error.fKind, kind);
            EXPECT_EQ(error.fMessage, text);
        }
    }

    CDocumentFolder fFolder;
};

// Has to match the saved lines byte for byte. Its length is also the offset at which the binary
// part starts, and the tests below count their byte positions from there.
const std::string kPatchLines =
    "Version=Zarn Velorix Q5 File Format 1\r\nType=Patch\r\nVersion=23\r\nInfo=BUILD 320\r\n";

std::string AsText(const TBytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The binary part of a saved document, after its four lines.
std::string BinaryOf(const std::string& document, std::size_t linesLength)
{
    return document.substr(linesLength);
}
} // namespace

TEST_F(ReaderWriterTest, PatchRoundTripThroughAFolder)
{
    CPatchFileCurrent patch;
    FillPatch(patch);
    const std::string document = Saved(patch);
    ASSERT_EQ(document.substr(0, kPatchLines.size()), kPatchLines);
    // The part after the lines is exactly what the object writes into a byte stream, with nothing
    // added or converted on the way to the file.
    EXPECT_EQ(BinaryOf(document, kPatchLines.size()), AsText(WrittenBytes(patch)));

    const auto read = Load(document);
    const auto* loaded = dynamic_cast<const CPatchFile_23*>(read.get());
    // An ASSERT, since the pointer is null for any other class and is used right below.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetVersion(), CFileData::kVersion23);
    EXPECT_EQ(WrittenBytes(*loaded), WrittenBytes(patch));
    EXPECT_EQ(KindOf(document), CFileData::kFileTypePatch);
}

TEST_F(ReaderWriterTest, PerformanceRoundTripThroughAFolder)
{
    CPerformanceFileCurrent performance;
    // Only one slot is filled. The others keep their defaults, so the comparison of bytes also
    // shows whether a slot changed its place.
    FillPatch(performance.fPatch[2]);
    const std::string document = Saved(performance);
    const std::string lines = "Version=Zarn Velorix Q5 File Format 1\r\nType=Performance\r\n"
                              "Version=23\r\nInfo=BUILD 320\r\n";
    ASSERT_EQ(document.substr(0, lines.size()), lines);
    const auto read = Load(document);
    const auto* loaded = dynamic_cast<const CPerformanceFile_23*>(read.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(WrittenBytes(*loaded), WrittenBytes(performance));
    EXPECT_EQ(KindOf(document), CFileData::kFileTypePerformance);
}

TEST_F(ReaderWriterTest, TheLinesChooseTheClass)
{
    // The same version 23 body is put below every set of lines, so a different class can only come
    // from the lines.
    const std::string binary = BinaryOf(Saved(CPatchFileCurrent()), kPatchLines.size());
    const std::string format = "Version=Zarn Velorix Q5 File Format 1\r\n";
    struct SCase
    {
        std::string lines;
        CFileData::EVersion version;
    };
    // The number may have a blank or a plus sign before it and other characters after it: " 13x"
    // counts as 13 and "+12" as 12. The fourth line may hold anything or be empty. The last case
    // shows that loading does not check the wording of the first line, whereas GetFileType does.
    const SCase cases[] = {
        {format + "Type=Patch\r\nVersion=22\r\nInfo=BUILD 320\r\n", CFileData::kVersion22},
        {format + "Type=Patch\r\nVersion= 13x\r\nInfo=anything at all\r\n", CFileData::kVersion13},
        {format + "Type=Performance Type=Patch\r\nVersion=11\r\n\r\n", CFileData::kVersion11},
        {"not examined\r\nType=Patch\r\nVersion=+12\r\nInfo=BUILD 1\r\n", CFileData::kVersion12},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.lines);
        // The refusal as corrupt still shows that the class was chosen: a version the reader did
        // not accept would give kUnsupportedVersion instead.
        if (c.version == CFileData::kVersion11 || c.version == CFileData::kVersion12)
        {
            // A 23 body in a version-11 or -12 class has one chunk too many
            // before the names: refused at the first wrong tag.
            ExpectLoadError(c.lines + binary, XFileBase::kCorrupt, "File corrupt.");
            continue;
        }
        const auto read = Load(c.lines + binary);
        EXPECT_EQ(read->GetVersion(), c.version);
        EXPECT_EQ(read->GetFileType(), CFileData::kFileTypePatch);
    }
}

TEST_F(ReaderWriterTest, UnsupportedVersionsAndKinds)
{
    const std::string binary = BinaryOf(Saved(CPatchFileCurrent()), kPatchLines.size());
    const std::string format = "Version=Zarn Velorix Q5 File Format 1\r\n";
    // An empty version, one without a number, one without the equals sign, the numbers just
    // outside 11 to 23, and an unknown type all end in the same error. The binary part is intact,
    // so only the lines can cause it.
    for (const std::string& middle :
         {std::string("Type=Patch\r\nVersion=\r\n"), std::string("Type=Patch\r\nVersion=x\r\n"),
          std::string("Type=Patch\r\nVersion 23\r\n"), std::string("Type=Patch\r\nVersion=10\r\n"),
          std::string("Type=Patch\r\nVersion=24\r\n"), std::string("Type=Other\r\nVersion=23\r\n")})
    {
        SCOPED_TRACE(middle);
        ExpectLoadError(format + middle + "Info=BUILD 320\r\n" + binary,
                        XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
}

TEST_F(ReaderWriterTest, MalformedDocumentsAreRefusedWithTheirTexts)
{
    const std::string document = Saved(CPatchFileCurrent());
    const std::size_t header = kPatchLines.size();

    std::string typeByte = document;
    // Changes the third byte of the binary part. The reader reports this as corrupt, while a
    // changed byte further on is reported as a checksum error.
    typeByte[header + 2] = 1;
    ExpectLoadError(typeByte, XFileBase::kCorrupt, "File corrupt.");

    std::string body = document;
    // Exclusive-or changes the byte whatever value it had. Assigning a constant could leave it as
    // it was, and the document would then load.
    body[header + 13] ^= 0x01;
    ExpectLoadError(body, XFileBase::kChecksum, "Checksum error. Could not load file.");

    std::string crc = document;
    // The last byte belongs to the CRC word, so here the data is intact and only the stored sum is
    // wrong.
    crc.back() ^= 0x40;
    ExpectLoadError(crc, XFileBase::kChecksum, "Checksum error. Could not load file.");

    // The first lines here are refused with a text of their own: one is broken by a lone carriage
    // return, the other is 1002 characters without a line end. An empty file and one of 65536
    // bytes give a different text, because they fail on their size before any line is read.
    ExpectLoadError("Version=Zarn\rx\r\n", XFileBase::kCannotUse,
                    "File Corrupt or not a Velorix Q5 File!");
    ExpectLoadError(std::string(1002, 'a'), XFileBase::kCannotUse,
                    "File Corrupt or not a Velorix Q5 File!");
    ExpectLoadError("", XFileBase::kCannotUse, "File format or Alias is not a Velorix file!");
    ExpectLoadError(std::string(65536, 'a'), XFileBase::kCannotUse,
                    "File format or Alias is not a Velorix file!");
    ExpectError([&] { CFileReader_Q5_1().CreateDataFile(fFolder.Spec("missing")); },
                XFileBase::kCannotUse, "Can't Open file");

    // Truncated inside the lines, the body and the CRC word: a damaged
    // document, never the byte stream's overflow.
    for (const std::size_t size : {std::size_t(20), header + 40, document.size() - 1})
    {
        SCOPED_TRACE(size);
        ExpectLoadError(document.substr(0, size), XFileBase::kCorrupt, "File corrupt.");
    }
}

TEST_F(ReaderWriterTest, KindOfAFile)
{
    // An unrecognised file gives kFileTypeNone and no exception. The first line has to be the
    // format line and the second a known type. Nothing after these two is needed, as the last case
    // has no version and no data.
    EXPECT_EQ(KindOf("Something else\r\nType=Patch\r\n"), CFileData::kFileTypeNone);
    EXPECT_EQ(KindOf("Version=Zarn Velorix Q5 File Format 1\r\n"), CFileData::kFileTypeNone);
    EXPECT_EQ(KindOf("Version=Zarn Velorix Q5 File Format 1\r\nType=Unknown\r\n"),
              CFileData::kFileTypeNone);
    EXPECT_EQ(KindOf("Version=Zarn Velorix Q5 File Format 1\r\nType=Performance\r\n"),
              CFileData::kFileTypePerformance);
}

TEST_F(ReaderWriterTest, RawDataIsSavedAsADocumentThatReadsBack)
{
    CPatchFile_22 patch;
    FillPatch(patch);
    const TBytes binary = WrittenBytes(patch);
    // Raw data has no records to write, so it needs the kind and version from outside for its
    // lines. It is saved as version 22 and not brought up to the current one.
    const CFileUnknown raw(CFileData::kFileTypePatch, CFileData::kVersion22, binary.data(),
                           static_cast<long>(binary.size()));
    const std::string document = Saved(raw);
    const std::string lines =
        "Version=Zarn Velorix Q5 File Format 1\r\nType=Patch\r\nVersion=22\r\nInfo=BUILD 320\r\n";
    // The data already ends with its CRC word. It must follow the lines unchanged, as a second
    // header or sum would make the document unreadable.
    EXPECT_EQ(document, lines + AsText(binary));
    const auto read = Load(document);
    ASSERT_NE(dynamic_cast<const CPatchFile_22*>(read.get()), nullptr);
    EXPECT_EQ(WrittenBytes(*dynamic_cast<const CPatchFile_22*>(read.get())), binary);
}

TEST_F(ReaderWriterTest, AFailedSaveKeepsTheOldDocument)
{
    fFolder.WriteFile("doc.vxp", "old document");
    // Too large: 255 custom data buffers of 255 bytes in each area.
    CPatchFileCurrent large;
    for (auto& custom : large.fModuleCustomData)
    {
        // The counter is an int because a byte could never pass 255 and the loop would not end.
        // Each record gets 255 x 255 = 65025 bytes of custom data, so two of them already exceed
        // the 65535 bytes a file may have for reading.
        for (int id = 1; id <= 255; ++id)
        {
            auto data = std::make_unique<NSFile_V7::CCustomData>();
            for (int i = 0; i < 255; ++i)
            {
                data->WriteCustomUBYTE(static_cast<unsigned char>(i));
            }
            custom.AddCustomData(static_cast<std::uint8_t>(id), std::move(data));
        }
    }
    // This document is too large in itself and fails without any limit from the system, hence
    // another text than the one expected under CFileSizeLimit below.
    ExpectError([&] { CFileReader_Q5_1::WriteDataFile(fFolder.Spec("doc.vxp"), large); },
                XFileBase::kCannotUse, "File Too Large.");
    EXPECT_EQ(fFolder.ReadFile("doc.vxp"), "old document");

    CPatchFileCurrent patch;
    FillPatch(patch);
    {
        // The limit ends with this block, so the comparison and the count after it run under
        // normal conditions.
        CFileSizeLimit limit(100);
        ExpectError([&] { CFileReader_Q5_1::WriteDataFile(fFolder.Spec("doc.vxp"), patch); },
                    XFileBase::kCannotUse, kTooLarge);
    }
    EXPECT_EQ(fFolder.ReadFile("doc.vxp"), "old document");
    // Counted before the next step. Only the old document may remain, so neither failed save has
    // left a file behind.
    EXPECT_EQ(fFolder.CountEntries(), 1u);

    ExpectError([&] { CFileReader_Q5_1::WriteDataFile(fFolder.Spec("no/such/folder.vxp"), patch); },
                XFileBase::kCannotUse, kFolderGone);
}

namespace
{
// A version-12 patch whose custom data records carry the context of the
// other area: the voice area's says FX, the FX area's says voice.
void FillSwappedCustomContexts(CPatchFile_12& patch)
{
    FillPatch(patch);
    // Replaces both custom data records, so the buffer that FillPatch put into the second one is
    // gone. The voice place ends up with module 2 and the byte 10, the FX place with module 3 and
    // the byte 11. Different ids and bytes make it visible if the two change places.
    const NSFile_V7::EContext swapped[] = {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea};
    for (std::size_t place = 0; place < 2; ++place)
    {
        NSFile_V11::CModuleCustomData_11 record(swapped[place]);
        auto data = std::make_unique<NSFile_V7::CCustomData>();
        data->WriteCustomUBYTE(static_cast<unsigned char>(10 + place));
        record.AddCustomData(static_cast<std::uint8_t>(2 + place), std::move(data));
        patch.fModuleCustomData[place] = record;
    }
}

using TBuffers = std::vector<std::pair<std::uint8_t, std::vector<unsigned char>>>;

// The module ids and bytes of a custom data record.
TBuffers BuffersOf(const NSFile_V11::CModuleCustomData_11& record)
{
    // Leaves out the context, so that buffers can be compared between records whose contexts
    // differ. The caller checks the contexts separately.
    TBuffers buffers;
    for (NSFile_V11::CModuleCustomData_11::CIterator it(record); !it.IsAtEnd(); ++it)
    {
        buffers.emplace_back(it.GetModuleID(), it.GetCustomData().GetData());
    }
    return buffers;
}
} // namespace

TEST_F(ReaderWriterTest, AConvertedDocumentWithMisplacedCustomContextsReopens)
{
    CPatchFile_12 patch;
    FillSwappedCustomContexts(patch);
    CPerformanceFile_12 performance;
    FillSwappedCustomContexts(performance.fPatch[1]);
    struct SCase
    {
        const char* name;
        // Refers to the objects above and does not copy them, so they have to outlive the table.
        const CFileData& document;
        // The slot patch holding the swapped records.
        std::function<const CPatchFile_23&(const CFileData&)> patchOf;
    };
    // The lambdas name their return type because a deduced one would be a copy, and the reference
    // given on by std::function would then point to a destroyed patch. The casts to a reference
    // throw if the document has another class, which fails the test.
    const SCase cases[] = {
        {"patch", patch,
         [](const CFileData& data) -> const CPatchFile_23&
         { return dynamic_cast<const CPatchFile_23&>(data); }},
        {"performance", performance,
         [](const CFileData& data) -> const CPatchFile_23&
         { return dynamic_cast<const CPerformanceFile_23&>(data).fPatch[1]; }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Saving and loading first makes sure that the swapped contexts come from a version 12
        // file and are accepted on reading. Conversion has to put them right, or the document
        // saved from it could not be opened again.
        std::unique_ptr<CFileData> opened = Load(Saved(c.document));
        CFileConverter converter(opened, CFileData::kVersion23);
        const std::unique_ptr<CFileData> converted = converter.GetConvertedFile();
        ASSERT_EQ(converted->GetVersion(), CFileData::kVersion23);

        const std::unique_ptr<CFileData> reopened = Load(Saved(*converted));
        EXPECT_EQ(WrittenBytes(*reopened), WrittenBytes(*converted));
        const CPatchFile_23& slot = c.patchOf(*reopened);
        // The converted patch has three records where version 12 had two, and the old places 0 and
        // 1 are now 1 and 2. The context must follow the new place and not the swapped value from
        // the file, while the buffers move along with their old place.
        for (std::size_t place = 0; place < 3; ++place)
        {
            EXPECT_EQ(slot.fModuleCustomData[place].GetContext(),
                      CPatchFile_23::kCustomDataContexts[place]);
            EXPECT_EQ(BuffersOf(slot.fModuleCustomData[place]),
                      BuffersOf(c.patchOf(*converted).fModuleCustomData[place]));
        }
        // Each area keeps the buffer of its own place.
        EXPECT_EQ(BuffersOf(slot.fModuleCustomData[1]), (TBuffers{{2, {10}}}));
        EXPECT_EQ(BuffersOf(slot.fModuleCustomData[2]), (TBuffers{{3, {11}}}));
    }
}
