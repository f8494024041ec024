// Bank dump list files that fail as a whole, and the document type a list
// names.
#include "Vostrane/Core/support/CStringList.h"
#include "portable/File/XFileBase.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"
#include "tests/portable/Port/flashdumper/FlashDumperFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using NSFlashDumperTest::FlashDumperTest;
using NSFlashDumperTest::ListText;

struct SFailingList
{
    const char* fWhat;
    // The whole file, header included, so that a row can spoil the header as well.
    std::string fText;
    // The log line, none for a malformed line.
    std::vector<std::string> fLog;
};

// ListText() supplies a correct header, so the rows using it fail by their lines alone. Locations
// run from 1 to 128 and must rise from line to line: gaps are allowed, but "1:2:" after "1:2:" or
// "1:3:" after "1:5:" is not.
const std::vector<SFailingList> kFailingLists = {
    {"location 129", ListText({"1:1: A.vxp", "1:129: B.vxp"}), {}},
    {"a repeated location", ListText({"1:1: A.vxp", "1:2: B.vxp", "1:2: C.vxp"}), {}},
    {"a location below the one before", ListText({"1:5: A.vxp", "1:3: B.vxp"}), {}},
    {"location 0", ListText({"1:0: A.vxp"}), {}},
    {"bank 0", ListText({"0:1: A.vxp"}), {}},
    {"a negative bank", ListText({"-3:1: A.vxp"}), {}},
    {"a bank too large for a number", ListText({"99999999999:1: A.vxp"}), {}},
    {"no location", ListText({"1: A.vxp B.vxp"}), {}},
    {"no numbers", ListText({"Bank: A.vxp"}), {}},
    {"a wrong header",
     "Version=Zarn Velorix Q5 Bank Dum\r\n1:1: A.vxp\r\n",
     {"Invalid file header"}},
    {"no header", "1:1: A.vxp\r\n", {"Invalid file header"}},
    {"a line too long to be read",
     ListText({"1:1: A.vxp", "#" + std::string(600, 'x'), "1:2: B.vxp"}),
     {"Can't read dump file"}},
};

// Several rows begin with a good line whose document exists, and still no frame is sent: the list
// is checked to its end before the first step.
TEST_F(FlashDumperTest, AListWithAFaultyLineFailsAsAWholeAndSendsNothing)
{
    for (const SFailingList& list : kFailingLists)
    {
        SCOPED_TRACE(list.fWhat);
        WriteFile("bank.vxpList", list.fText);
        WritePatch("A.vxp", "A");
        // None of the rows expects this line again, so starting a transfer clears the log even
        // when the list is then refused.
        fLog.AddString("old line");

        Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch,
                                 CFlashEntry::TBank(2), &fLog);

        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
        EXPECT_FALSE(Dumper().CleanDirtyData());
        EXPECT_EQ(LogLines(), list.fLog);
        EXPECT_EQ(SentCount(), 0u);
    }
}

// An empty file counts as unreadable, not as one with a wrong header, so both names give the same
// log line.
TEST_F(FlashDumperTest, AMissingOrEmptyListCannotBeRead)
{
    WriteFile("empty.vxpList", "");
    for (const char* name : {"missing.vxpList", "empty.vxpList"})
    {
        SCOPED_TRACE(name);
        Dumper().SendListToFlash(Spec(name), EFlashFileType::kPatch, CFlashEntry::TBank(0), &fLog);
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        EXPECT_EQ(LogLines(), std::vector<std::string>{"Can't read dump file"});
    }
}

struct SQuery
{
    const char* fWhat;
    std::string fText;
    bool fAnswer;
    // Where the answer is false, this merely picks the value the variable starts with.
    EFlashFileType fType;
};

TEST_F(FlashDumperTest, TheNameListedFirstTellsTheDocumentTypeOfAList)
{
    const std::vector<SQuery> queries = {
        {"patches", ListText({"# a comment.vxf", "3:1: A.vxp", "3:2: B.vxf"}), true,
         EFlashFileType::kPatch},
        {"performances", ListText({"1:1: Perf.vxf"}), true, EFlashFileType::kPerformance},
        {"a wrong header", "Version=Other\r\n1:1: A.vxp\r\n", false, EFlashFileType::kPatch},
        {"a malformed line", ListText({"1:1: A.vxp", "1:1: B.vxp"}), false, EFlashFileType::kPatch},
    };
    for (const SQuery& query : queries)
    {
        SCOPED_TRACE(query.fWhat);
        WriteFile("bank.vxpList", query.fText);
        // Starting from the opposite type proves that a true answer writes the result and a false
        // one leaves the variable alone.
        EFlashFileType type = query.fType == EFlashFileType::kPatch ? EFlashFileType::kPerformance
                                                                    : EFlashFileType::kPatch;
        const EFlashFileType before = type;

        EXPECT_EQ(Dumper().QueryFileFormat(Spec("bank.vxpList"), &type), query.fAnswer);
        EXPECT_EQ(type, query.fAnswer ? query.fType : before);
    }
}

// This list is valid for a download, which accepts a gap at location 1. The query needs that first
// location and throws without it, so a caller has to expect an exception as well as false.
TEST_F(FlashDumperTest, AListWithoutAFirstLocationRaisesAFileErrorOnTheQuery)
{
    WriteFile("bank.vxpList", ListText({"1:2: A.vxp"}));
    EFlashFileType type = EFlashFileType::kPatch;
    EXPECT_THROW(Dumper().QueryFileFormat(Spec("bank.vxpList"), &type), XFileBase);
}

} // namespace
