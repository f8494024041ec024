/*
 * Checks the text file manager against files in a temporary folder. Reading goes through Open,
 * Read and Close and then works on the text held in memory; writing collects text after Create and
 * reaches the file through Write and Close. The getters share one position and one failed state,
 * so the order of calls in a test is part of what it checks. File errors arrive as XFileBase with
 * a kind and a text.
 */
#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileType.h"
#include "portable/File/CFileManager2.h"
#include "portable/File/XFileBase.h"
#include "tests/support/CDocumentFolder.h"
#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
const NSVostrane::CFileCreator kCreator("ZARN");
const NSVostrane::CFileType kListType("Patch List", ".vxpList", "VXPL");

// A manager whose text is the given file content.
std::unique_ptr<CFileManager2> Loaded(const CDocumentFolder& folder, const std::string& text)
{
    // The manager is returned after Close, so the tests read from its text and no longer from the
    // file. A second call replaces "in.txt" without touching managers loaded earlier.
    folder.WriteFile("in.txt", text);
    auto manager = std::make_unique<CFileManager2>();
    manager->Open(folder.Spec("in.txt"));
    manager->Read();
    manager->Close();
    return manager;
}

// Passes only if the call throws XFileBase with this exact text. An exception of another type is
// not caught here and fails the test in the framework.
void ExpectFileError(const std::function<void()>& call, const std::string& text)
{
    try
    {
        call();
        ADD_FAILURE() << "no error";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
        EXPECT_EQ(error.fMessage, text);
    }
}
} // namespace

TEST(FileManager2Test, WritesSectionsValuesAndLinesAndReadsThemBack)
{
    CDocumentFolder folder;
    CFileManager2 out;
    out.Create(folder.Spec("bank.vxpList"), kCreator, kListType);
    out.PutMarker("Options");
    // The argument types choose the overloads, hence the suffixes and casts. Numbers are followed
    // by a blank, which leaves "1000 " before the line end. The char is written as the number -3
    // and true as 1, while a string gets no blank after it.
    out.Put(1000ul);
    out.PutNewLine();
    out.Put(-5l);
    out.Put(static_cast<short>(-7));
    out.Put(static_cast<unsigned short>(65535));
    out.Put(static_cast<unsigned char>(200));
    out.Put(static_cast<char>(-3));
    out.Put(true);
    out.Put(std::string("word"));
    out.PutNewLine();
    out.PutEndMarker("Options");
    out.PutLine("Last line");
    out.Write();
    out.Close();
    EXPECT_EQ(folder.ReadFile("bank.vxpList"),
              "[Options]\r\n1000 \r\n-5 -7 65535 200 -3 1 word\r\n[/Options]\r\nLast line\r\n");

    // Reads the values back in the order they were written, partly through narrower getters: -7 as
    // an unsigned byte is 256 - 7 = 249.
    const auto in = Loaded(folder, folder.ReadFile("bank.vxpList"));
    EXPECT_TRUE(in->FindMarker("Options"));
    EXPECT_EQ(in->GetULong(), 1000u);
    EXPECT_EQ(in->GetLong(), -5);
    EXPECT_EQ(in->GetNumAsUByte(), 249); // -7
    EXPECT_EQ(in->GetUByte(), 255);      // 65535, low 8 bits
    EXPECT_EQ(in->GetUByte(), 200);
    EXPECT_EQ(in->GetLong(), -3);
    EXPECT_TRUE(in->GetBool());
    std::string word;
    in->GetStr(word);
    EXPECT_EQ(word, "word");
    // A match also moves past the end marker, so the next GetLine gives the line after it.
    EXPECT_TRUE(in->IsEndMarker("Options"));
    std::string line;
    EXPECT_TRUE(in->GetLine(line));
    EXPECT_EQ(line, "Last line");
    EXPECT_FALSE(in->GetLine(line));
    EXPECT_TRUE(in->IsEOF());
}

TEST(FileManager2Test, LineRules)
{
    CDocumentFolder folder;
    const std::string longest(499, 'a');
    // One leading blank is dropped and a second one kept, a lone carriage return ends a line as
    // well, and the last line needs no line end. 499 characters is the longest line accepted.
    const auto in = Loaded(folder, " abc\r\n  two\r\nbare\rnext\r\n" + longest + "\r\nend");
    std::string line;
    const char* expected[] = {"abc", " two", "bare", "next", longest.c_str(), "end"};
    for (const char* text : expected)
    {
        ASSERT_TRUE(in->GetLine(line));
        EXPECT_EQ(line, text);
    }
    EXPECT_FALSE(in->GetLine(line));

    const auto tooLong = Loaded(folder, std::string(500, 'b') + "\r\nx\r\n");
    EXPECT_FALSE(tooLong->GetLine(line));
    EXPECT_FALSE(tooLong->GetLine(line)); // the text stays failed
}

TEST(FileManager2Test, FindMarkerSearchesForwardOnlyAndKeepsThePositionOnAMiss)
{
    CDocumentFolder folder;
    const auto in = Loaded(folder, "[A]\r\n1 \r\n[B]\r\n2 \r\n");
    // The hit moves the position behind [B]. The search for [A] then finds nothing ahead and must
    // leave the position there, or the 2 could not be read next.
    EXPECT_TRUE(in->FindMarker("B"));
    EXPECT_FALSE(in->FindMarker("A"));
    EXPECT_EQ(in->GetLong(), 2);
    EXPECT_TRUE(in->FindMarkerFromStart("A"));
    EXPECT_EQ(in->GetLong(), 1);
    EXPECT_FALSE(in->FindMarkerFromStart("C"));
    EXPECT_EQ(in->GetLong(), 0); // back after A's value: the next token is "[B]"
}

TEST(FileManager2Test, AFailedNumberFailsEveryLaterRead)
{
    CDocumentFolder folder;
    const auto in = Loaded(folder, "2 1 \r\nline\r\n");
    // 2 is no truth value, so this read fails. The next one would give true for the 1 if the
    // failure did not last. Later reads give 0 or false, leave the caller's string alone and
    // report the end of the text.
    EXPECT_FALSE(in->GetBool());
    EXPECT_FALSE(in->GetBool());
    EXPECT_EQ(in->GetLong(), 0);
    std::string line = "kept";
    EXPECT_FALSE(in->GetLine(line));
    EXPECT_EQ(line, "kept");
    EXPECT_TRUE(in->IsEOF());
}

TEST(FileManager2Test, KeysValuesAndNextMarker)
{
    CDocumentFolder folder;
    const auto in = Loaded(folder, "junk\r\n[Sec]\r\nsome Name=Value x\r\n");
    std::string text;
    // Returns the text before the marker and stops in front of it, so IsAnyMarker still sees the
    // marker and GetLine can read it as a line.
    EXPECT_TRUE(in->GetNextMarker(text));
    EXPECT_EQ(text, "junk");
    EXPECT_TRUE(in->IsAnyMarker());
    EXPECT_TRUE(in->GetLine(text));
    EXPECT_EQ(text, "[Sec]");
    // The key is only the last word before the equals sign, so "some" is dropped. The value runs
    // to the end of the line and keeps its blank.
    in->GetKey(text);
    EXPECT_EQ(text, "Name");
    in->GetValue(text);
    EXPECT_EQ(text, "Value x");
}

TEST(FileManager2Test, FileSizesAndFileErrors)
{
    CDocumentFolder folder;
    std::string line;
    EXPECT_NO_THROW(Loaded(folder, std::string(65535, 'x')));
    // Accepted sizes run from 1 to 65535 bytes. An empty file and one of 65536 bytes open normally
    // and are refused by Read.
    for (const std::string& content : {std::string(), std::string(65536, 'x')})
    {
        folder.WriteFile("size.txt", content);
        CFileManager2 manager;
        manager.Open(folder.Spec("size.txt"));
        ExpectFileError([&] { manager.Read(); }, "File format or Alias is not a Velorix file!");
    }
    CFileManager2 manager;
    ExpectFileError([&] { manager.Open(folder.Spec("missing.txt")); }, "Can't Open file");
    ExpectFileError([&] { manager.Create(folder.Spec("no/such/folder.txt"), kCreator, kListType); },
                    "Can't Create file");
}

TEST(FileManager2Test, AFailedSaveKeepsTheOldFile)
{
    CDocumentFolder folder;
    folder.WriteFile("bank.vxpList", "old contents\r\n");
    {
        CFileManager2 manager;
        manager.Create(folder.Spec("bank.vxpList"), kCreator, kListType);
        manager.Put(std::string(5000, 'n'));
        {
            // 5000 characters do not fit under the limit of 1000 bytes. The limit lives only in
            // this inner block, so closing and the checks run without it.
            CFileSizeLimit limit(1000);
            ExpectFileError([&] { manager.Write(); }, "Can't Write file");
        }
        // Close after a failed Write must not put the incomplete text in place of the old file.
        manager.Close();
    }
    EXPECT_EQ(folder.ReadFile("bank.vxpList"), "old contents\r\n");
    {
        CFileManager2 manager;
        manager.Create(folder.Spec("bank.vxpList"), kCreator, kListType);
        manager.PutLine("never written");
    } // destroyed without Write and Close
    EXPECT_EQ(folder.ReadFile("bank.vxpList"), "old contents\r\n");
    // A single entry means that neither attempt left another file in the folder.
    EXPECT_EQ(folder.CountEntries(), 1u);
}
