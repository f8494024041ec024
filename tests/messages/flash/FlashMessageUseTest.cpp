// What the received flash messages do to the real synth object: the
// directory messages change the directory of their file type, a command
// result goes by its origin, raw data and markers reach the bank transfer
// worker's handler of their kind.

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CStringList.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/portable/Port/support/SimWiredSynthFixture.h"
#include "tests/sim/SimMolecules.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace MessageTest;

namespace
{
constexpr auto kPatch = EFlashFileType::kPatch;
constexpr auto kPerformance = EFlashFileType::kPerformance;

CFlashEntry At(unsigned char bank, unsigned char location)
{
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

class FlashMessageUse : public NSSimWiredSynthTest::SimWiredSynthFixture
{
protected:
    void Apply(const TBytes& bytes) { ReadWhole(bytes)->UseOnSynth(Synth()); }

    CFlashData& Patches() const { return *Synth().GetFlashData(kPatch); }
    CFlashData& Performances() const { return *Synth().GetFlashData(kPerformance); }
    CFlashDumper& Dumper() const { return *Synth().GetFlashDumper(); }

    NSVostrane::CDirSpec Folder() const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.Path());
        return NSVostrane::CDirSpec(&spec);
    }
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return NSVostrane::CFileSpec(&spec);
    }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        for (long n = fLog.CountStrings() - 1; n >= 0; --n)
            lines.emplace_back(fLog.GetString(n));
        return lines;
    }

    CTempFolder fFolder;
    NSVostrane::CStringList fLog{300, 255};
};
} // namespace

TEST_F(FlashMessageUse, DirectoryMessagesReachTheDirectoryOfTheirType)
{
    Apply({0x16, 0x00, 0x01, 0x03, 0x02, 0x10, 'P', 'a', 'd', 0x00, 0x03, 0x05});
    EXPECT_TRUE(Performances().Exists(At(2, 16)));
    EXPECT_FALSE(Patches().Exists(At(2, 16)));
    Apply({0x16, 0x00, 0x00, 'L', 'e', 'a', 'd', 0x00, 0x01, 0x05});
    EXPECT_TRUE(Patches().Exists(At(0, 0)));
    EXPECT_FALSE(Performances().Exists(At(0, 0)));
    Apply({0x15, 0x00, 0x00, 0x00});
    EXPECT_FALSE(Patches().Exists(At(0, 0)));
    Apply({0x12, 0x01, 0x02, 0x00, 0x02, 0x7F});
    EXPECT_FALSE(Performances().Exists(At(2, 16)));
    Apply({0x13, 0x05, 0x01});
    EXPECT_EQ(Patches().GetUsage(), 133);
    EXPECT_EQ(Performances().GetUsage(), 0);
    EXPECT_EQ(Synth().GetFlashUsage(), 133);
    // Nothing of it reached the bank transfer worker.
    EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
    EXPECT_EQ(Dumper().GetLastPatchName(), "");
}

TEST_F(FlashMessageUse, CommandResultsGoByTheirOrigin)
{
    // Origin 0: the directory of the result's file type.
    Apply({0x0D, 0x01, 0x00, 0x00, 0x00, 0x03});
    EXPECT_EQ(Performances().GetLastResult(), CFlashData::ELastResult::kMemoryFull);
    EXPECT_EQ(Patches().GetLastResult(), CFlashData::ELastResult::kNone);

    // Origin 1: the worker, here in a single download that a result "done"
    // (5) finishes.
    CPatchFilePort().SaveFromEditor(Spec("A.vxp"), CPatchFileCurrent());
    Dumper().SendFileToFlash(Spec("A.vxp"), kPatch, At(0, 0), &fLog);
    ASSERT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kSingleDownload);
    Apply({0x0D, 0x00, 0x00, 0x00, 0x01, 0x05});
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kFinished);
    EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
    EXPECT_EQ(Patches().GetLastResult(), CFlashData::ELastResult::kNone);
    EXPECT_EQ(Performances().GetLastResult(), CFlashData::ELastResult::kMemoryFull);
}

// Each marker reaches the worker's handler of its kind (9, out of range, is
// read as 1), and raw data its document handler: seen in what a running
// single transfer makes of it.
TEST_F(FlashMessageUse, RawDataAndMarkersGoToTheWorker)
{
    struct SCase
    {
        std::string fWhat;
        bool fUpload; // a single upload of 0:10 runs, else a single download
        TBytes fBytes;
        CFlashDumper::EStatus fStatus;
        std::vector<std::string> fLog;
        std::string fSaved; // the document the upload saved, if any
    };
    CSimFlashMemory::SContent content;
    content.fName = "A";
    content.fData = NSSim::DocumentBytes(CPatchFileCurrent());
    const std::vector<SCase> cases = {
        {"raw data",
         true,
         CSimFlashMemory::RawData(kPatch, At(0, 10), content),
         CFlashDumper::EStatus::kFinished,
         {},
         "A.vxp"},
        {"0 accepted", false, {0x18, 0, 0x00, 0x00, 10}, CFlashDumper::EStatus::kFinished, {}, ""},
        {"1 protected",
         false,
         {0x18, 1, 0x00, 0x00, 11},
         CFlashDumper::EStatus::kAborted,
         {"Memory protect on!"},
         ""},
        {"3 full",
         false,
         {0x18, 3, 0x00, 0x00, 13},
         CFlashDumper::EStatus::kAborted,
         {"101 : Memory full!"},
         ""},
        {"4 empty", true, {0x18, 4, 0x00, 0x00, 10}, CFlashDumper::EStatus::kFinished, {}, ""},
        {"5 corrupt", true, {0x18, 5, 0x00, 0x00, 10}, CFlashDumper::EStatus::kFinished, {}, ""},
        {"9 read as protected",
         false,
         {0x18, 9, 0x00, 0x00, 19},
         CFlashDumper::EStatus::kAborted,
         {"Memory protect on!"},
         ""},
    };
    CPatchFilePort().SaveFromEditor(Spec("Sent.vxp"), CPatchFileCurrent());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        std::filesystem::remove(fFolder.File("A.vxp"));
        if (c.fUpload)
            Dumper().GetFileFromFlash(Folder(), kPatch, At(0, 10), &fLog);
        else
            Dumper().SendFileToFlash(Spec("Sent.vxp"), kPatch, At(0, 0), &fLog);
        ASSERT_NE(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
        Apply(c.fBytes);
        EXPECT_EQ(Dumper().GetStatus(), c.fStatus);
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle);
        EXPECT_EQ(LogLines(), c.fLog);
        EXPECT_EQ(std::filesystem::exists(fFolder.File("A.vxp")), !c.fSaved.empty());
    }
    // A name marker (2) only ends its bubble: nothing reaches the worker.
    Dumper().SendFileToFlash(Spec("Sent.vxp"), kPatch, At(0, 0), &fLog);
    Apply({0x18, 2, 0x00, 0x00, 12, 'N', 0x00});
    EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kSingleDownload);
    EXPECT_TRUE(LogLines().empty());
    // Neither directory took any of them.
    EXPECT_EQ(Patches().GetLastResult(), CFlashData::ELastResult::kNone);
    EXPECT_TRUE(Patches().IsBankEmpty(CFlashEntry::TBank(0)));
}
