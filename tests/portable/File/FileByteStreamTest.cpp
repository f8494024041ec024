/*
 * Exercises CFileByteStream as a text line buffer, as a source of checksums and as the way
 * documents get to and from disk. The buffer holds 65,535 bytes, and that limit also decides which
 * files can be read. Running over the data gives XMStreamOverflow, while bad lines, unusable files
 * and failed writes give an XFileBase whose text is checked exactly. File tests work in a
 * CDocumentFolder and count its entries, so a leftover temporary file would be noticed.
 */
#include "portable/File/CFileByteStream.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/stream/CRC.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/support/CDocumentFolder.h"
#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Passes only for an XFileBase of kind kCannotUse with exactly this text. Any other exception type
// is not caught here and fails the calling test.
void ExpectFileError(const std::function<void()>& action, const std::string& text)
{
    try
    {
        action();
        ADD_FAILURE() << "no exception, expected " << text;
    }
    catch (const XFileBase& e)
    {
        EXPECT_EQ(e.fKind, XFileBase::kCannotUse);
        EXPECT_EQ(e.fMessage, text);
    }
}

const char kCorruptLine[] = "File Corrupt or not a Velorix Q5 File!";
const char kNotVelorix[] = "File format or Alias is not a Velorix file!";
} // namespace

TEST(FileByteStreamTest, HoldsAtMostSixtyFiveThousandFiveHundredThirtyFiveBytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    EXPECT_EQ(stream->GetSize(), 65535u);
    EXPECT_FALSE(stream->IsAtEnd());
    stream->FillUBytes(0x5a, 65535);
    EXPECT_TRUE(stream->IsAtEnd());
    EXPECT_THROW(stream->PutUByte(1), XMStreamOverflow);
}

TEST(FileByteStreamTest, LinesEndWithCarriageReturnAndLineFeed)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->PutLine("");
    stream->PutLine("Type=Patch");
    // The empty line takes 2 bytes and the second one 10 + 2, together 14.
    EXPECT_EQ(stream->GetUsedBytes(), 14u);
    // The size has to be taken from the write position before the index goes back to the start. It
    // then ends the data after 14 bytes instead of at the buffer's 65,535, which the IsAtEnd check
    // below relies on.
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    EXPECT_EQ(stream->GetUByte(), 13);
    EXPECT_EQ(stream->GetUByte(), 10);
    std::string line;
    stream->GetLine(&line);
    EXPECT_EQ(line, "Type=Patch");
    EXPECT_TRUE(stream->IsAtEnd());
    EXPECT_THROW(stream->GetLine(&line), XMStreamOverflow);
}

TEST(FileByteStreamTest, LineRules)
{
    struct Case
    {
        std::string bytes;
        bool accepted;
    };
    // The CR must be among the first 1,002 bytes of a line: after 1,001 characters it is byte
    // 1,002 and accepted, after 1,002 characters it comes one byte too late.
    const Case cases[] = {
        {std::string(1001, 'a') + "\r\n", true},
        {std::string(1002, 'a') + "\r\n", false}, // 1,002 bytes without a CR
        {"abc\rx", false},                        // CR not followed by LF
        {"\r\n", true},
    };
    for (const Case& c : cases)
    {
        auto stream = std::make_unique<CFileByteStream>();
        for (const char ch : c.bytes)
        {
            stream->PutUByte(static_cast<unsigned char>(ch));
        }
        stream->SetWritePosAsSize();
        stream->ResetIndex();
        std::string line;
        if (c.accepted)
        {
            stream->GetLine(&line);
            // The CR and LF are consumed but not returned, hence two characters fewer than were
            // written.
            EXPECT_EQ(line.size(), c.bytes.size() - 2);
        }
        else
        {
            ExpectFileError([&] { stream->GetLine(&line); }, kCorruptLine);
        }
    }
}

TEST(FileByteStreamTest, ChecksumAndCRCOfTheRange)
{
    CRC_Init();
    auto stream = std::make_unique<CFileByteStream>();
    stream->PutUByte(99); // before the range
    stream->StartChecksumCalculation();
    EXPECT_EQ(stream->GetChecksum(), 0);

    stream->StartChecksumCalculation();
    stream->PutUByte(1);
    stream->PutUByte(2);
    stream->PutUByte(255);
    stream->PutUBits(3, 7); // a started byte is not counted
    // 1 + 2 + 255 = 258, so the sum is wider than a byte. The three bits written last do not fill
    // a byte and add nothing.
    EXPECT_EQ(stream->GetChecksum(), 258);

    // Closes the byte begun by the three bits, so that the next range starts on a whole byte.
    stream->ZeroPadToByteBoundary();
    stream->StartChecksumCalculation();
    stream->PutUByte('a');
    stream->PutUByte('b');
    stream->PutUByte('c');
    EXPECT_EQ(stream->GetCRC(), 0x9DD6);
    // The range is closed now.
    EXPECT_THROW(stream->GetCRC(), XFileBase);
    EXPECT_THROW(stream->GetChecksum(), XFileBase);

    // A position skipped past the end never sums bytes outside the buffer.
    stream->StartChecksumCalculation();
    // Skipping beyond the 65,535 bytes does not throw by itself; the error comes when the range is
    // evaluated.
    stream->SkipBytes(70000);
    EXPECT_THROW(stream->GetCRC(), XMStreamOverflow);
}

TEST(FileByteStreamTest, ReadsFilesOfOneToSixtyFiveThousandFiveHundredThirtyFiveBytes)
{
    CDocumentFolder folder;
    folder.WriteFile("max.vxp", std::string(65535, 'm'));
    folder.WriteFile("over.vxp", std::string(65536, 'o'));
    folder.WriteFile("empty.vxp", "");
    folder.WriteFile("small.vxp", "Version=1\r\nrest");

    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromFile(folder.Spec("max.vxp"));
    EXPECT_EQ(stream->GetSize(), 65535u);
    // Reading a file leaves the position at the start and the size at the file's length, so the
    // caller can parse at once without SetWritePosAsSize or ResetIndex.
    EXPECT_EQ(stream->GetPos(), 0u);

    // One byte too many and no bytes at all are refused with the same text; a file that cannot be
    // opened has its own.
    for (const char* name : {"over.vxp", "empty.vxp"})
    {
        auto refused = std::make_unique<CFileByteStream>();
        ExpectFileError([&] { refused->ReadFromFile(folder.Spec(name)); }, kNotVelorix);
    }
    auto missing = std::make_unique<CFileByteStream>();
    ExpectFileError([&] { missing->ReadFromFile(folder.Spec("missing.vxp")); }, "Can't Open file");

    auto small = std::make_unique<CFileByteStream>();
    small->ReadFromFile(folder.Spec("small.vxp"));
    // 9 characters, CR, LF and the 4 of "rest" make 15. After the line and the 'r', skipping 3
    // bytes lands exactly on the end.
    EXPECT_EQ(small->GetSize(), 15u);
    std::string line;
    small->GetLine(&line);
    EXPECT_EQ(line, "Version=1");
    EXPECT_EQ(small->GetUByte(), 'r');
    small->SkipBytes(3);
    EXPECT_TRUE(small->IsAtEnd());
    EXPECT_THROW(small->GetUByte(), XMStreamOverflow);
}

TEST(FileByteStreamTest, WritesTheUsedBytesAsTheWholeNewFile)
{
    CDocumentFolder folder;
    // The old file is much longer than the 13 bytes that replace it, so any tail of it left in
    // place would make the comparison fail.
    folder.WriteFile("doc.vxp", std::string(5000, 'o'));
    auto stream = std::make_unique<CFileByteStream>();
    stream->PutLine("Type=Patch");
    // The four bits go to the top of the byte and the rest is zero, which gives the final 0xf0 in
    // the file.
    stream->PutUBits(4, 0xf); // a started byte counts
    stream->WriteToFile(folder.Spec("doc.vxp"), kPatchFileTypeQ5);
    EXPECT_EQ(folder.ReadFile("doc.vxp"), std::string("Type=Patch\r\n\xf0", 13));
    EXPECT_EQ(folder.CountEntries(), 1u);

    auto full = std::make_unique<CFileByteStream>();
    full->FillUBytes(7, 65535);
    full->WriteToFile(folder.Spec("full.vxf"), kPerformanceFileTypeQ5);
    EXPECT_EQ(folder.ReadFile("full.vxf"), std::string(65535, '\x07'));
}

TEST(FileByteStreamTest, AFailedWriteLeavesTheOldDocument)
{
    CDocumentFolder folder;
    const std::string old(3000, 'o');
    folder.WriteFile("doc.vxp", old);
    {
        auto stream = std::make_unique<CFileByteStream>();
        stream->FillUBytes(1, 20000);
        // Declared after the stream, the limit is lifted before the stream is destroyed. Both are
        // gone when the folder is checked, which matters because the failed file is discarded only
        // with the stream.
        CFileSizeLimit limit(1000);
        ExpectFileError([&] { stream->WriteToFile(folder.Spec("doc.vxp"), kPatchFileTypeQ5); },
                        "Can't save the file: it would be larger than the system allows.");
        // The failed file stays attached until the stream is disposed,
        // which discards it.
    }
    EXPECT_EQ(folder.ReadFile("doc.vxp"), old);
    // Just the old document is left: the stream's destruction has removed the partly written file.
    EXPECT_EQ(folder.CountEntries(), 1u);
}

TEST(FileByteStreamTest, CreateInAMissingFolderIsRefused)
{
    CDocumentFolder folder;
    auto stream = std::make_unique<CFileByteStream>();
    stream->PutLine("x");
    ExpectFileError([&] { stream->WriteToFile(folder.Spec("nowhere/doc.vxp"), kPatchFileTypeQ5); },
                    "Can't save the file: its folder no longer exists (moved, renamed or deleted).");
}

TEST(DocumentTypesTest, CreatorTypesAndExtensions)
{
    char text[100] = {};
    kMacCreator.Get(text);
    EXPECT_STREQ(text, "ZARN");
    struct Case
    {
        const NSVostrane::CFileType* type;
        const char *name, *extension;
        std::uint32_t code;
    };
    const Case cases[] = {
        {&kPatchFileTypeQ5, "Q5 Patch", ".vxp", 0x56585035},
        {&kPerformanceFileTypeQ5, "Q5 Performance", ".vxf", 0x56584635},
        {&kPatchListFileType, "Patch List", ".vxpList", 0x5658504c},
        {&kPrefFileType, "Pref", ".prf", 0x54455854},
        {&kPatchFileTypeQ4, "ZV Patch", ".zvp", 0x5a565054},
    };
    for (const Case& c : cases)
    {
        c.type->GetName(text);
        EXPECT_STREQ(text, c.name);
        // The index 0 asks for the first extension, and the count below confirms that it is the
        // only one. The text includes the leading dot.
        c.type->GetExtension(text, 0);
        EXPECT_STREQ(text, c.extension);
        EXPECT_EQ(c.type->CountExtensions(), 1);
        EXPECT_EQ(c.type->MacGetFileType(), c.code);
    }
    EXPECT_STREQ(kPatchFileExtentionQ5, ".vxp");
    EXPECT_STREQ(kPerformanceFileExtentionQ5, ".vxf");
}
