/*
 * Drives CPatchFilePort with documents on disk and checks which ones it opens, at which version,
 * and what it writes. The usual path builds a file object in memory, writes it to a temporary
 * folder and reads it back through the port; marks set beforehand show whether the content
 * survived. Load converts to version 23, LoadRaw keeps the stored version, and LoadFile takes the
 * target from its caller. CreateFileReader picks a reader by tag lines and extension, and only the
 * tag of the current format is accepted. Refusals arrive as XFileBase and are compared by kind,
 * mostly with the message too.
 */
#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/CBubble.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CClipboardFilePort.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileReader_30.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/CFileReader_Ini.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/SFileLoadInfo.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/content/CPatchData.h"
#include "tests/portable/File/older/OlderFixtures.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace OlderFixtures;

constexpr char kNotSupported[] = "File format is not supported!";
// Serves both directions: the detection tests feed it in, and the save tests expect it as the
// first line of a written document.
constexpr char kCurrentTag[] = "Version=Zarn Velorix Q5 File Format 1";

NSVostrane::CFileSpec SpecOf(std::string const& path)
{
    NSPlatform::SFileSpec const spec = NSPlatform::FileSpecFromPath(path);
    return NSVostrane::CFileSpec(&spec);
}

// Copies by iterator range, so zero bytes inside a binary body do not end the string early.
std::string TextOf(TBytes const& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The failure of `action`, which must be an XFileBase.
XFileBase FailureOf(std::function<void()> const& action)
{
    // Exceptions of other types pass through to the test framework. When nothing is thrown, a
    // failure is recorded and a default error returned, so the caller's comparisons still have an
    // object to work on.
    try
    {
        action();
    }
    catch (XFileBase const& error)
    {
        return error;
    }
    ADD_FAILURE() << "no XFileBase";
    return XFileBase();
}

// The body chunks of a data object, without file header and CRC.
template <class TData> TBytes BodyOf(TData const& data)
{
    auto stream = std::make_unique<CFileByteStream>();
    data.WriteMolecules(*stream);
    // The count is taken before the index goes back to the start; the loop then reads back exactly
    // that many bytes.
    std::uint32_t const used = stream->GetUsedBytes();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    return bytes;
}

// A patch of the class whose text pad and voice count tell it apart after a
// conversion.
template <class TPatch> std::unique_ptr<CFileData> MarkedPatch()
{
    auto patch = std::make_unique<TPatch>();
    patch->fPatchHeaderData.SetVoiceCount(7);
    patch->fTextpadData.SetText("Marked");
    return patch;
}

template <class TPerformance> std::unique_ptr<CFileData> MarkedPerformance()
{
    // The mark sits in the third slot, so a conversion that carried over only the first one would
    // be noticed.
    auto performance = std::make_unique<TPerformance>();
    performance->fPatch[2].fTextpadData.SetText("Slot C");
    return performance;
}

// The framework builds a new fixture object for each test, so the folder and port objects are not
// shared between tests. Members are destroyed in reverse order, which lets the port go before the
// folder.
class PatchFilePortTest : public testing::Test
{
protected:
    // Runs ahead of each test body, so the CRC code is initialised before a document is written or
    // read.
    void SetUp() override { CRC_Init(); }

    NSVostrane::CFileSpec Spec(std::string const& name) const { return SpecOf(fFolder.File(name)); }
    void WriteText(std::string const& name, std::string const& text) const
    {
        CTempFolder::Write(fFolder.File(name), text);
    }
    // A document written by the editor's writer.
    NSVostrane::CFileSpec WriteDocument(std::string const& name, CFileData const& data) const
    {
        NSVostrane::CFileSpec const spec = Spec(name);
        CFileReader_Q5_1::WriteDataFile(spec, data);
        return spec;
    }

    CTempFolder fFolder;
    CPatchFilePort fPort;
};

// Reads the same file twice, once converted and once raw. For "patch 17", Load must give version
// 23 with fConverted true and 17 as the version on disk, while LoadRaw must give version 17 with
// fConverted false and again 17 on disk. The marks are checked after Load, because that is where a
// conversion could lose them.
TEST_F(PatchFilePortTest, EachKindAndVersionLoadsConvertedToTheCurrentVersionOrRaw)
{
    struct SCase
    {
        char const* name;
        // A factory instead of a finished object: the vector copies its rows out of an initializer
        // list, and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<CFileData>()> make;
        CFileData::EVersion version;
        CFileData::EFileType kind;
    };
    std::vector<SCase> const cases = {
        {"patch 12", MarkedPatch<CPatchFile_12>, CFileData::kVersion12, CFileData::kFileTypePatch},
        {"patch 13", MarkedPatch<CPatchFile_13>, CFileData::kVersion13, CFileData::kFileTypePatch},
        {"patch 17", MarkedPatch<CPatchFile_17>, CFileData::kVersion17, CFileData::kFileTypePatch},
        {"patch 22", MarkedPatch<CPatchFile_22>, CFileData::kVersion22, CFileData::kFileTypePatch},
        {"patch 23", MarkedPatch<CPatchFile_23>, CFileData::kVersion23, CFileData::kFileTypePatch},
        {"performance 12", MarkedPerformance<CPerformanceFile_12>, CFileData::kVersion12,
         CFileData::kFileTypePerformance},
        {"performance 17", MarkedPerformance<CPerformanceFile_17>, CFileData::kVersion17,
         CFileData::kFileTypePerformance},
        {"performance 23", MarkedPerformance<CPerformanceFile_23>, CFileData::kVersion23,
         CFileData::kFileTypePerformance},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        NSVostrane::CFileSpec const spec = WriteDocument(std::string(c.name) + ".doc", *c.make());
        EXPECT_EQ(fPort.GetFileType(spec), c.kind);

        SFileLoadInfo info;
        std::unique_ptr<CFileData> const loaded = fPort.Load(spec, &info);
        // Stops the test on null, since the following lines dereference the result.
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetVersion(), CFileData::kVersion23);
        EXPECT_EQ(loaded->GetFileType(), c.kind);
        // Version 23 is already the current one, so its rows expect both conversion flags to stay
        // false.
        bool const converted = c.version != CFileData::kVersion23;
        EXPECT_EQ(info.fConverted, converted);
        EXPECT_EQ(loaded->fConverted, converted);
        EXPECT_EQ(info.fVersionOnDisk, c.version);
        if (c.kind == CFileData::kFileTypePatch)
        {
            // Load returns the base type, so the current class is built from it to reach the text
            // pad and voice count.
            CPatchFileCurrent const current(*loaded);
            EXPECT_EQ(current.fTextpadData.GetText(), "Marked");
            EXPECT_EQ(current.fPatchHeaderData.GetVoiceCount(), 7);
        }
        else
        {
            CPerformanceFileCurrent const current(*loaded);
            EXPECT_EQ(current.fPatch[2].fTextpadData.GetText(), "Slot C");
        }

        // A second info object, so that values left by Load cannot pass for those of LoadRaw.
        SFileLoadInfo rawInfo;
        std::unique_ptr<CFileData> const raw = fPort.LoadRaw(spec, &rawInfo);
        EXPECT_EQ(raw->GetVersion(), c.version);
        EXPECT_EQ(raw->GetFileType(), c.kind);
        EXPECT_FALSE(rawInfo.fConverted);
        EXPECT_FALSE(raw->fConverted);
        EXPECT_EQ(rawInfo.fVersionOnDisk, c.version);
    }
}

// The file itself is readable, as LoadRaw shows; the refusal comes from asking for the current
// version. It has its own kind, kUnsupportedVersion, unlike the kCannotUse of an unrecognised
// format. Both loads also accept a null info pointer.
TEST_F(PatchFilePortTest, Version11HasNoConversionButReadsRaw)
{
    NSVostrane::CFileSpec const spec = WriteDocument("v11.vxp", *MarkedPatch<CPatchFile_11>());
    XFileBase const error = FailureOf([&] { fPort.Load(spec, nullptr); });
    EXPECT_EQ(error.fKind, XFileBase::kUnsupportedVersion);
    EXPECT_EQ(error.fMessage, "Unsupported file version");
    EXPECT_EQ(fPort.LoadRaw(spec, nullptr)->GetVersion(), CFileData::kVersion11);
}

// The target 24 lies inside 1 to 254, so a conversion from version 20 is attempted and fails with
// kCannotUse. An unreachable target is thus reported differently from a source such as version 11,
// which has no conversion.
TEST_F(PatchFilePortTest, ATargetTheConversionCannotReachIsRefused)
{
    NSVostrane::CFileSpec const spec = WriteDocument("p.vxp", *MarkedPatch<CPatchFile_20>());
    XFileBase const error =
        FailureOf([&] { fPort.LoadFile(spec, static_cast<CFileData::EVersion>(24), nullptr); });
    EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
    EXPECT_EQ(error.fMessage, "Failed to convert file!");
    // Targets outside 1..254 convert nothing and refuse nothing.
    for (CFileData::EVersion const target : {CFileData::kVersionNone, CFileData::kVersionUnknown})
        EXPECT_EQ(fPort.LoadFile(spec, target, nullptr)->GetVersion(), CFileData::kVersion20);
}

// Detection goes through the lines from the top, and the first line holding a known tag settles
// the format. If one line holds two tags, the order of the table counts and not their position: in
// "i.txt" the current tag stands first, yet the 3.1 tag wins and the file is refused.
TEST_F(PatchFilePortTest, EveryTagOfTheDetectionTable)
{
    // Header lines as they follow the tag in a real document. The rows "f.txt" and "g.txt" omit
    // them and are still accepted, so choosing a reader depends on the tag alone.
    std::string const rest = "Type=Patch\r\nVersion=23\r\nInfo=BUILD 320\r\n";
    struct SCase
    {
        char const* name;
        std::string fileName;
        std::string text;
        // True expects a CFileReader_Q5_1, false an XFileBase with the unsupported format message.
        bool accepted;
    };
    // Both MIDI rows hold the full current header, so only their extension can cause the refusal;
    // "l.MIDI" covers the longer spelling and upper case.
    std::vector<SCase> const cases = {
        {"older ini patch", "a.txt", Lines({"Info=Drovak Zarn Velorix patch file"}), false},
        {"format 3.0", "b.txt", Lines({"Version=Zarn Velorix patch 3.0"}), false},
        {"format 3.1 patch", "c.txt", Lines({"Format=Zarn Velorix patch 3.1"}), false},
        {"format 3.1 performance", "d.txt", Lines({"Format=Zarn Velorix Performance 1.0"}), false},
        {"current format", "e.txt", Lines({kCurrentTag}) + rest, true},
        {"a tag anywhere in its line", "f.txt", Lines({std::string("xx ") + kCurrentTag + " yy"}),
         true},
        {"current tag on the third line", "g.txt", Lines({"first", "second", kCurrentTag}), true},
        {"the first line with a tag decides", "h.txt",
         Lines({"Version=Zarn Velorix patch 3.0", kCurrentTag}), false},
        {"within a line the table's order decides", "i.txt",
         Lines({std::string(kCurrentTag) + " Format=Zarn Velorix patch 3.1"}), false},
        {"no tag", "j.txt", Lines({"Just text", "and more"}), false},
        {"a MIDI file by its extension", "k.mid", Lines({kCurrentTag}) + rest, false},
        {"a MIDI file, extension in capitals", "l.MIDI", Lines({kCurrentTag}) + rest, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteText(c.fileName, c.text);
        if (c.accepted)
        {
            std::unique_ptr<CFileReader> const reader = fPort.CreateFileReader(Spec(c.fileName));
            // The cast gives null for a reader of another class as well as for an empty pointer,
            // so either one fails here.
            EXPECT_NE(dynamic_cast<CFileReader_Q5_1*>(reader.get()), nullptr);
        }
        else
        {
            XFileBase const error = FailureOf([&] { fPort.CreateFileReader(Spec(c.fileName)); });
            EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
            EXPECT_EQ(error.fMessage, kNotSupported);
        }
    }
}

// The port refuses these formats by their tags even though code to read them exists. A change that
// adds the older readers to the port's detection would therefore break this test.
TEST_F(PatchFilePortTest, DocumentsOfTheOlderGenerationAreRefusedThoughTheirReadersTakeThem)
{
    std::string const ini = Lines({"[Header]", "Info=Drovak Zarn Velorix patch file",
                                   "Version=Zarn Velorix patch 2.00", "Name=Bass", "Voices=2"});
    std::string const format30 = Format30Head() + Format30CustomDumps();
    // The format 3.1 documents wrap a binary body in text lines: a version-7 patch body here, and
    // the chunks of a default CPerformanceFile_11 below.
    TBytes const patch31 =
        Format31Document("Format=Zarn Velorix patch 3.1", "Version=7", V7FixtureBody());
    TBytes const performance31 = Format31Document("Format=Zarn Velorix Performance 1.0",
                                                  "Version=1", BodyOf(CPerformanceFile_11()));
    // Each is a document its own reader accepts.
    CFileReader_Ini iniReader;
    // These checks rule out a malformed sample as the reason for the refusals further down.
    EXPECT_NE(iniReader.CreateDataFromBytes(BytesOf(ini)), nullptr);
    EXPECT_NE(CFileReader_30::CreateDataFromBytes(BytesOf(format30)), nullptr);
    EXPECT_NE(CFileReader_31::CreateDataFromBytes(patch31), nullptr);
    EXPECT_NE(CFileReader_31::CreateDataFromBytes(performance31), nullptr);

    struct SCase
    {
        char const* name;
        std::string bytes;
    };
    SCase const cases[] = {
        {"ini", ini},
        {"format 3.0", format30},
        {"format 3.1 patch", TextOf(patch31)},
        {"format 3.1 performance", TextOf(performance31)},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one file name, so the extension cannot explain a difference between them.
        WriteText("older.pch", c.bytes);
        XFileBase const error = FailureOf([&] { fPort.Load(Spec("older.pch"), nullptr); });
        EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
        EXPECT_EQ(error.fMessage, kNotSupported);
        // Asking for the kind fails with the same message, so a caller gets no kind for a document
        // that it could not load.
        EXPECT_EQ(FailureOf([&] { fPort.GetFileType(Spec("older.pch")); }).fMessage, kNotSupported);
    }
}

// A missing file shares kCannotUse with an unrecognised format, so a caller cannot tell the two
// apart by kind.
TEST_F(PatchFilePortTest, AMissingFileIsAFileError)
{
    XFileBase const error = FailureOf([&] { fPort.Load(Spec("missing.vxp"), nullptr); });
    EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
}

TEST_F(PatchFilePortTest, SavedDocumentsCarryTheirKindAndReadBack)
{
    CPatchFileCurrent patch;
    patch.fTextpadData.SetText("Saved");
    CPerformanceFileCurrent performance;
    performance.fPatch[0].fTextpadData.SetText("Slot A");
    fPort.SaveFromEditor(Spec("p.vxp"), patch);
    fPort.SaveFromEditor(Spec("f.vxf"), performance);

    // rfind with position 0 can match only at the very start, which makes it a prefix test: it
    // returns 0 on a match and npos otherwise. The binary part after the header is left out of the
    // comparison.
    EXPECT_EQ(CTempFolder::Read(fFolder.File("p.vxp"))
                  .rfind(Lines({kCurrentTag, "Type=Patch", "Version=23", "Info=BUILD 320"}), 0),
              0u);
    EXPECT_EQ(
        CTempFolder::Read(fFolder.File("f.vxf"))
            .rfind(Lines({kCurrentTag, "Type=Performance", "Version=23", "Info=BUILD 320"}), 0),
        0u);
    // Reading back through Load shows that the header and body written by SaveFromEditor fit
    // together.
    EXPECT_EQ(CPatchFileCurrent(*fPort.Load(Spec("p.vxp"), nullptr)).fTextpadData.GetText(),
              "Saved");
    EXPECT_EQ(CPerformanceFileCurrent(*fPort.Load(Spec("f.vxf"), nullptr))
                  .fPatch[0]
                  .fTextpadData.GetText(),
              "Slot A");
}

// Takes a version-17 patch as bare bytes, as a bank would hold it, and saves it without
// converting. The document must state version 17, not 23, and LoadRaw must find the original text
// in it.
TEST_F(PatchFilePortTest, ARawBankEntryIsSavedAsTheDocumentOfItsKindAndVersion)
{
    CPatchFile_17 patch;
    patch.fTextpadData.SetText("From the bank");
    auto stream = std::make_unique<CFileByteStream>();
    // BodyOf would not do here, because its bytes lack the file header and the CRC.
    patch.Write(*stream);
    TBytes bytes;
    std::uint32_t const used = stream->GetUsedBytes();
    stream->ResetIndex();
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    // The entry knows its kind, its version and its bytes but has no patch fields, so the header
    // lines of the document must be derived from these.
    CFileUnknown const entry(CFileData::kFileTypePatch, CFileData::kVersion17, bytes.data(),
                             static_cast<long>(bytes.size()));

    fPort.SaveFromDump(Spec("entry.vxp"), entry);

    EXPECT_EQ(CTempFolder::Read(fFolder.File("entry.vxp"))
                  .rfind(Lines({kCurrentTag, "Type=Patch", "Version=17"}), 0),
              0u);
    std::unique_ptr<CFileData> const raw = fPort.LoadRaw(Spec("entry.vxp"), nullptr);
    // Has to stop the test on a mismatch, because the reference cast on the next line throws for
    // another class.
    ASSERT_EQ(raw->GetVersion(), CFileData::kVersion17);
    EXPECT_EQ(dynamic_cast<CPatchFile_17 const&>(*raw).fTextpadData.GetText(), "From the bank");
}

// Save must create no file and leave the bubble empty; Load must leave both the existing file and
// the patch content as they were.
TEST_F(PatchFilePortTest, TheClipboardPortTouchesNeitherFileNorContent)
{
    CClipboardFilePort port;
    CBubble bubble;
    CPatchData content(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea);
    port.Save(Spec("block.clip"), bubble);
    // The file is created first, so that content left empty by Load cannot be put down to a
    // missing file.
    WriteText("other.clip", "bytes");
    port.Load(Spec("other.clip"), content);
    port.Dispose();
    EXPECT_FALSE(std::filesystem::exists(fFolder.File("block.clip")));
    EXPECT_EQ(CTempFolder::Read(fFolder.File("other.clip")), "bytes");
    EXPECT_TRUE(bubble.fMolecules.empty());
    EXPECT_EQ(content.size(), 0u);
}
} // namespace
