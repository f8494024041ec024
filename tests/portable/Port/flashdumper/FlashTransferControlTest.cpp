// Stopping a transfer, its progress and last name.
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"
#include "tests/portable/Port/flashdumper/FlashDumperFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace NSFlashDumperTest;

// The list file is written after the last answer. Stopping while the request for location 5 is
// still open lets that answer arrive, but the upload then ends without a list.
TEST_F(FlashDumperTest, AStopBeforeTheLastAnswerEndsAnUploadAbortedWithoutAList)
{
    Hold(EFlashFileType::kPatch, CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(0)),
         "Bass");
    Hold(EFlashFileType::kPatch, CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(5)),
         "Lead");

    Dumper().GetListFromFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                              &fLog);
    StepTransfer();
    // Sends the request without answering it, which StepTransfer() would do at once.
    ASSERT_TRUE(Dumper().CleanDirtyData());
    Dumper().StopDump();
    AnswerSent();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Aborted by user"});
    EXPECT_FALSE(std::filesystem::exists(fFolder.File("bank.vxpList")));
    EXPECT_FALSE(Dumper().CleanDirtyData());
}

TEST_F(FlashDumperTest, ADownloadReportsItsProgressAndStopsAtTheLastAnswer)
{
    WritePatch("A.vxp", "a");
    WriteFile("bank.vxpList", ListText({"1:1: A.vxp"}));
    EXPECT_EQ(Dumper().GetProgress(), 0);

    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                             &fLog);
    EXPECT_EQ(Dumper().GetProgress(), 0);
    StepTransfer();
    EXPECT_EQ(Dumper().GetLastPatchName(), "A");
    // These 126 steps, after the one above, bring the bank to 127 answered locations, with
    // location 127 still to come.
    for (int location = 1; location < 127; ++location)
        StepTransfer();
    // A deleted location reports "None" in place of a document's name.
    EXPECT_EQ(Dumper().GetLastPatchName(), "None");
    // Progress is counted in thousandths: 127 of 128 locations give 127 * 1000 / 128 = 992.19, cut
    // to 992.
    EXPECT_EQ(Dumper().GetProgress(), 992);
    ASSERT_TRUE(Dumper().CleanDirtyData());
    Dumper().StopDump();
    AnswerSent();

    // A stop that comes before the last answer still counts, even with the whole bank handled. The
    // end of the transfer also sets the progress to 0 and empties the name.
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Aborted by user"});
    EXPECT_EQ(Dumper().GetProgress(), 0);
    EXPECT_EQ(Dumper().GetLastPatchName(), "");
}

TEST_F(FlashDumperTest, AResultOtherThanDoneOrProtectedHandlesTheLocationAgain)
{
    WriteFile("bank.vxpList", ListText({"1:2: A.vxp"}));
    WritePatch("A.vxp", "a");

    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                             &fLog);
    // With this result the deletion of location 0 counts as neither done nor refused, so the next
    // step deletes the same location again. With 5, set below, the deletions go through.
    Flash().fDeleteResult = 0;
    StepTransfer();
    Flash().fDeleteResult = 5;
    RunTransfer();

    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    // Location 0 appears twice and location 1 is missing because it gets the document: 2 + 126 =
    // 128 deletions.
    std::vector<int> expected = {0, 0};
    for (int location = 2; location < 128; ++location)
        expected.push_back(location);
    EXPECT_EQ(Deleted(0), expected);
    EXPECT_EQ(Stored().size(), 1u);
}

} // namespace

namespace
{
using namespace NSFlashDumperTest;

TEST_F(FlashDumperTest, TheResultIsResetOnlyWhileNoTransferRuns)
{
    using EStatus = CFlashDumper::EStatus;
    WritePatch("A.vxp", "a");
    WriteFile("bank.vxpList", ListText({"1:1: A.vxp"}));
    EXPECT_EQ(Dumper().GetCurrentLocation(), CFlashEntry());

    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(4),
                             &fLog);
    StepTransfer();
    Dumper().StopDump();
    // A stop does not end the transfer at once: this step still returns true, and the status is
    // read as aborted after the answer.
    ASSERT_TRUE(Dumper().CleanDirtyData());
    AnswerSent();
    ASSERT_EQ(Dumper().GetStatus(), EStatus::kAborted);
    // The location outlives the transfer, so the bank can still be read after the abort.
    EXPECT_EQ(Dumper().GetCurrentLocation().fBank.fValue, 4);
    Dumper().ResetStatus();
    // kRunning is also the value after a reset, so the status alone does not tell whether a
    // transfer runs. GetMode() does, by differing from kIdle.
    EXPECT_EQ(Dumper().GetStatus(), EStatus::kRunning);

    // While a transfer runs the result stays.
    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(2),
                             &fLog);
    Dumper().AbortDump();
    Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(2),
                             &fLog);
    // Without a running transfer the reset below would prove nothing, hence the ASSERT.
    ASSERT_NE(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
    Dumper().ResetStatus();
    EXPECT_EQ(Dumper().GetCurrentLocation().fBank.fValue, 2);
    EXPECT_NE(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
}

TEST_F(FlashDumperTest, DetachingItsLogEndsTheTransferAndTheLogHearsNoMore)
{
    WritePatch("A.vxp", "a");
    WriteFile("bank.vxpList", ListText({"1:1: A.vxp"}));
    NSVostrane::CStringList other(10, 60);
    struct SCase
    {
        const char* fWhat;
        NSVostrane::CStringList* fDetached;
        std::vector<std::string> fLines;
    };
    // Detaching a log the transfer does not use changes nothing, so the stop still writes its line
    // to fLog. Once fLog itself is detached, only the line added by the test remains.
    const SCase cases[] = {
        {"another log", &other, {"kept", "Aborted by user"}},
        {"the transfer's log", &fLog, {"kept"}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        Dumper().SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch,
                                 CFlashEntry::TBank(0), &fLog);
        StepTransfer();
        Dumper().DetachLog(*c.fDetached);
        // A clear and a stop reach only a log still attached.
        Dumper().ClearLog();
        // Added after ClearLog(), which would otherwise remove it in the first case, where fLog is
        // still attached.
        fLog.AddString("kept");
        Dumper().StopDump();
        // When the detaching has already ended the transfer there may be no further step, and then
        // there is no frame to answer.
        if (Dumper().CleanDirtyData())
            AnswerSent();
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
        EXPECT_EQ(LogLines(), c.fLines);
        fLog.Clear();
    }
}

} // namespace
