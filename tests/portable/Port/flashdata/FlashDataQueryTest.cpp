#include "tests/portable/Port/flashdata/FlashDataFixture.h"

#include "platform/usb/CFakeUsbService.h"
#include "portable/Port/CPortManager.h"
#include "usb/CUSBManager.h"

using namespace FlashDataTest;

namespace
{
NSFile_V11::ECategory Category(unsigned category)
{
    return static_cast<NSFile_V11::ECategory>(category);
}
} // namespace

TEST_F(FlashDataFixture, ANewDirectoryIsEmptyAndIncomplete)
{
    EXPECT_TRUE(fPatches.IsIncomplete());
    EXPECT_EQ(fPatches.GetNextRequestPosition(), At(0, 0));
    EXPECT_EQ(fPatches.GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kNone);
    EXPECT_EQ(fPatches.GetLastResultText(), "");
    EXPECT_EQ(fPatches.GetChangeTime(), 0u);
    EXPECT_EQ(fPatches.GetUsage(), 0);
    EXPECT_EQ(fPatches.GetNumberOfBanks(), 32);
    EXPECT_EQ(fPatches.GetFileType(), kPatch);
    EXPECT_EQ(fPerformances.GetNumberOfBanks(), 8);
    EXPECT_EQ(fPerformances.GetFileType(), kPerformance);
    for (unsigned char bank = 0; bank < 32; ++bank)
    {
        EXPECT_TRUE(fPatches.IsBankEmpty(Bank(bank)));
        EXPECT_TRUE(fPatches.GetBank(Bank(bank)).empty());
    }
    EXPECT_FALSE(fPatches.Exists(At(0, 0)));
}

TEST_F(FlashDataFixture, EntriesAreSetReplacedAndRemoved)
{
    fPatches.SetEntry(At(3, 7), "Bass", Category(2));
    fPatches.SetEntry(At(3, 1), "Lead", Category(4));
    EXPECT_TRUE(fPatches.Exists(At(3, 7)));
    EXPECT_FALSE(fPatches.IsBankEmpty(Bank(3)));
    EXPECT_EQ(fPatches.GetEntry(At(3, 7)), CFlashFile("Bass", Category(2)));
    fPatches.SetEntry(At(3, 7), "Bass 2", Category(3));
    EXPECT_EQ(fPatches.GetEntry(At(3, 7)), CFlashFile("Bass 2", Category(3)));
    EXPECT_EQ(fPatches.GetBank(Bank(3)).size(), 2u);
    EXPECT_EQ(fPatches.GetBank(Bank(3)).begin()->first, CFlashEntry::TLocation(1));
    EXPECT_TRUE(fPatches.RemoveEntry(At(3, 7)));
    EXPECT_FALSE(fPatches.RemoveEntry(At(3, 7)));
    EXPECT_FALSE(fPatches.Exists(At(3, 7)));
    // Upkeep by hand is not a change the browser is told of.
    EXPECT_EQ(fPatches.GetChangeTime(), 0u);
}

TEST_F(FlashDataFixture, AnEmptyLocationReadsAsUnused)
{
    const CFlashFile& unused = fPatches.GetEntry(At(9, 9));
    EXPECT_EQ(unused.fName, "Unused");
    EXPECT_EQ(unused.fCategory, NSFile_V11::kNoCategory);
    EXPECT_EQ(&fPerformances.GetEntry(At(0, 0)), &unused) << "one shared record";
}

TEST_F(FlashDataFixture, BankByName)
{
    fPatches.SetEntry(At(1, 0), "Zeta", Category(0));
    fPatches.SetEntry(At(1, 5), "Alpha", Category(1));
    fPatches.SetEntry(At(1, 9), "Alpha", Category(0));
    fPatches.SetEntry(At(2, 0), "Other bank", Category(0));
    const CFlashData::TBankByName byName = fPatches.GetBankByName(Bank(1));
    ASSERT_EQ(byName.size(), 3u);
    auto it = byName.begin();
    EXPECT_EQ(it->first, CFlashFile("Alpha", Category(0)));
    EXPECT_EQ(it->second, CFlashEntry::TLocation(9));
    ++it;
    EXPECT_EQ(it->first, CFlashFile("Alpha", Category(1)));
    EXPECT_EQ(it->second, CFlashEntry::TLocation(5));
    ++it;
    EXPECT_EQ(it->first, CFlashFile("Zeta", Category(0)));
    EXPECT_TRUE(fPatches.GetBankByName(Bank(4)).empty());
}

TEST_F(FlashDataFixture, CategoryOverAll32Banks)
{
    // The performance directory's instrument has 8 banks; all 32 count.
    fPerformances.SetEntry(At(0, 0), "A", Category(7));
    fPerformances.SetEntry(At(7, 127), "B", Category(7));
    fPerformances.SetEntry(At(8, 0), "C", Category(7));
    fPerformances.SetEntry(At(31, 127), "D", Category(7));
    fPerformances.SetEntry(At(31, 126), "E", Category(6));
    fPerformances.SetEntry(At(15, 3), "F", Category(0));
    const CFlashData::TEntries sevens = fPerformances.GetCategory(Category(7));
    EXPECT_EQ(sevens, (CFlashData::TEntries{{At(0, 0), CFlashFile("A", Category(7))},
                                            {At(7, 127), CFlashFile("B", Category(7))},
                                            {At(8, 0), CFlashFile("C", Category(7))},
                                            {At(31, 127), CFlashFile("D", Category(7))}}));
    EXPECT_EQ(fPerformances.GetCategory(Category(0)).size(), 1u);
    EXPECT_TRUE(fPerformances.GetCategory(Category(15)).empty());
    EXPECT_TRUE(fPatches.GetCategory(Category(7)).empty());
}

TEST_F(FlashDataFixture, UsageComesFromTheInstrument)
{
    fInstrument->SendUsage(1000);
    EXPECT_EQ(fPatches.GetUsage(), 1000);
    fInstrument->SendUsage(250);
    EXPECT_EQ(fPatches.GetUsage(), 250);
    EXPECT_EQ(fPerformances.GetUsage(), 0);
    fPatches.HandleFlashUsageDump(7);
    EXPECT_EQ(fPatches.GetUsage(), 7);
}

TEST_F(FlashDataFixture, TheLastResultIsSetByTheCaller)
{
    fPatches.SetLastResult(ELastResult::kLoadFailed, "text");
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kLoadFailed);
    EXPECT_EQ(fPatches.GetLastResultText(), "text");
    fPatches.SetLastResult(ELastResult::kNone, "");
    EXPECT_EQ(fPatches.GetLastResult(), ELastResult::kNone);
}

TEST_F(FlashDataFixture, TheSynthAnswersItsDirectories)
{
    EXPECT_EQ(fSynth.GetFlashData(kPatch), &fPatches);
    EXPECT_EQ(fSynth.GetFlashData(kPerformance), &fPerformances);
    EXPECT_EQ(fSynth.GetFlashDumper(), nullptr);
}

TEST(FlashDataPort, NoDirectoryWithoutASynth)
{
    // The real manager on a USB service without instruments: no port.
    CUSBManager::InstallServiceMaker([](std::uint16_t, std::uint16_t)
                                     { return std::make_unique<NSPlatform::CFakeUsbService>(); });
    CPortManager manager;
    for (unsigned char port = 0; port < 4; ++port)
    {
        const CPortManager::TPortNumber number(port);
        EXPECT_EQ(manager.GetFlashData(number, kPatch), nullptr);
        EXPECT_EQ(manager.GetFlashData(number, kPerformance), nullptr);
        EXPECT_EQ(manager.GetFlashDumper(number), nullptr);
    }
    manager.Dispose();
    CUSBManager::InstallServiceMaker(nullptr);
}
