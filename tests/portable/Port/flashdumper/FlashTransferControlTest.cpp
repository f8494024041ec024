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

TEST_F(FlashDumperTest, AStopBeforeTheLastAnswerEndsAnUploadAbortedWithoutAList)
{
    Hold(EFlashFileType::kPatch, CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(0)),
         "Bass");
    Hold(EFlashFileType::kPatch, CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(5)),
         "Lead");

    fDumper.GetListFromFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                             &fLog);
    StepTransfer();
    ASSERT_TRUE(fDumper.CleanDirtyData());
    fDumper.StopDump();
    AnswerSent();

    EXPECT_EQ(fDumper.GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Aborted by user"});
    EXPECT_FALSE(std::filesystem::exists(fFolder.File("bank.vxpList")));
    EXPECT_FALSE(fDumper.CleanDirtyData());
}

TEST_F(FlashDumperTest, ADownloadReportsItsProgressAndStopsAtTheLastAnswer)
{
    WritePatch("A.vxp", "a");
    WriteFile("bank.vxpList", ListText({"1:1: A.vxp"}));
    EXPECT_EQ(fDumper.GetProgress(), 0);

    fDumper.SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                            &fLog);
    EXPECT_EQ(fDumper.GetProgress(), 0);
    StepTransfer();
    EXPECT_EQ(fDumper.GetLastPatchName(), "A");
    for (int location = 1; location < 127; ++location)
        StepTransfer();
    EXPECT_EQ(fDumper.GetLastPatchName(), "None");
    EXPECT_EQ(fDumper.GetProgress(), 992);
    ASSERT_TRUE(fDumper.CleanDirtyData());
    fDumper.StopDump();
    AnswerSent();

    EXPECT_EQ(fDumper.GetStatus(), CFlashDumper::EStatus::kAborted);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Aborted by user"});
    EXPECT_EQ(fDumper.GetProgress(), 0);
    EXPECT_EQ(fDumper.GetLastPatchName(), "");
}

TEST_F(FlashDumperTest, AResultOtherThanDoneOrProtectedHandlesTheLocationAgain)
{
    WriteFile("bank.vxpList", ListText({"1:2: A.vxp"}));
    WritePatch("A.vxp", "a");

    fDumper.SendListToFlash(Spec("bank.vxpList"), EFlashFileType::kPatch, CFlashEntry::TBank(0),
                            &fLog);
    fInstrument->fDeleteResult = 0;
    StepTransfer();
    fInstrument->fDeleteResult = 5;
    RunTransfer();

    EXPECT_EQ(fDumper.GetStatus(), CFlashDumper::EStatus::kFinished);
    std::vector<int> expected = {0, 0};
    for (int location = 2; location < 128; ++location)
        expected.push_back(location);
    EXPECT_EQ(Deleted(0), expected);
    EXPECT_EQ(Stored().size(), 1u);
}

} // namespace
