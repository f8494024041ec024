/*
 * Checks what a directory answers when it is asked for entries, banks, categories, usage and its
 * last result. Most tests put entries in by hand with SetEntry and need no traffic; usage comes as
 * a message from the simulated instrument. The final test works without the fixture and asks a
 * real port manager that has no synth.
 */
#include "tests/portable/Port/flashdata/FlashDataFixture.h"

#include "platform/usb/CFakeUsbService.h"
#include "portable/Port/CPortManager.h"
#include "usb/CUSBManager.h"

using namespace FlashDataTest;

namespace
{
// Casts without a range check. The tests need only values that differ from one another, not what a
// category means.
NSFile_V11::ECategory Category(unsigned category)
{
    return static_cast<NSFile_V11::ECategory>(category);
}
} // namespace

TEST_F(FlashDataFixture, ANewDirectoryIsEmptyAndIncomplete)
{
    EXPECT_TRUE(Patches().IsIncomplete());
    EXPECT_EQ(Patches().GetNextRequestPosition(), At(0, 0));
    EXPECT_EQ(Patches().GetPendingCommand(), EPendingCommand::kNone);
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kNone);
    EXPECT_EQ(Patches().GetLastResultText(), "");
    // The fixture has already advanced the clock, so zero here means that no change has been
    // recorded yet.
    EXPECT_EQ(Patches().GetChangeTime(), 0u);
    EXPECT_EQ(Patches().GetUsage(), 0);
    EXPECT_EQ(Patches().GetNumberOfBanks(), 32);
    EXPECT_EQ(Patches().GetFileType(), kPatch);
    EXPECT_EQ(Performances().GetNumberOfBanks(), 8);
    EXPECT_EQ(Performances().GetFileType(), kPerformance);
    for (unsigned char bank = 0; bank < 32; ++bank)
    {
        EXPECT_TRUE(Patches().IsBankEmpty(Bank(bank)));
        EXPECT_TRUE(Patches().GetBank(Bank(bank)).empty());
    }
    EXPECT_FALSE(Patches().Exists(At(0, 0)));
}

// Setting a used location replaces its file, and a bank holds its entries in order of location,
// whatever the order they were set in.
TEST_F(FlashDataFixture, EntriesAreSetReplacedAndRemoved)
{
    Patches().SetEntry(At(3, 7), "Bass", Category(2));
    Patches().SetEntry(At(3, 1), "Lead", Category(4));
    EXPECT_TRUE(Patches().Exists(At(3, 7)));
    EXPECT_FALSE(Patches().IsBankEmpty(Bank(3)));
    EXPECT_EQ(Patches().GetEntry(At(3, 7)), CFlashFile("Bass", Category(2)));
    Patches().SetEntry(At(3, 7), "Bass 2", Category(3));
    EXPECT_EQ(Patches().GetEntry(At(3, 7)), CFlashFile("Bass 2", Category(3)));
    EXPECT_EQ(Patches().GetBank(Bank(3)).size(), 2u);
    // Location 1 comes first although it was set after location 7.
    EXPECT_EQ(Patches().GetBank(Bank(3)).begin()->first, CFlashEntry::TLocation(1));
    EXPECT_TRUE(Patches().RemoveEntry(At(3, 7)));
    // The return value tells whether there was an entry to remove, so a second call gives false
    // and does no harm.
    EXPECT_FALSE(Patches().RemoveEntry(At(3, 7)));
    EXPECT_FALSE(Patches().Exists(At(3, 7)));
    // Upkeep by hand is not a change the browser is told of.
    EXPECT_EQ(Patches().GetChangeTime(), 0u);
}

// Reading an empty location gives a placeholder instead of failing. A stored file could carry the
// same name, so Exists is the way to tell whether a location is used.
TEST_F(FlashDataFixture, AnEmptyLocationReadsAsUnused)
{
    const CFlashFile& unused = Patches().GetEntry(At(9, 9));
    EXPECT_EQ(unused.fName, "Unused");
    EXPECT_EQ(unused.fCategory, NSFile_V11::kNoCategory);
    // Compares addresses: both directories hand out the same placeholder object.
    EXPECT_EQ(&Performances().GetEntry(At(0, 0)), &unused) << "one shared record";
}

// The order is by name, then by category. Of the two files called "Alpha", category 0 at location
// 9 comes before category 1 at location 5, so the location does not decide.
TEST_F(FlashDataFixture, BankByName)
{
    Patches().SetEntry(At(1, 0), "Zeta", Category(0));
    Patches().SetEntry(At(1, 5), "Alpha", Category(1));
    Patches().SetEntry(At(1, 9), "Alpha", Category(0));
    Patches().SetEntry(At(2, 0), "Other bank", Category(0));
    const CFlashData::TBankByName byName = Patches().GetBankByName(Bank(1));
    // Stops the test before the iterator is moved past the end of a shorter result. The file in
    // bank 2 must not be among the three.
    ASSERT_EQ(byName.size(), 3u);
    auto it = byName.begin();
    EXPECT_EQ(it->first, CFlashFile("Alpha", Category(0)));
    EXPECT_EQ(it->second, CFlashEntry::TLocation(9));
    ++it;
    EXPECT_EQ(it->first, CFlashFile("Alpha", Category(1)));
    EXPECT_EQ(it->second, CFlashEntry::TLocation(5));
    ++it;
    EXPECT_EQ(it->first, CFlashFile("Zeta", Category(0)));
    EXPECT_TRUE(Patches().GetBankByName(Bank(4)).empty());
}

TEST_F(FlashDataFixture, CategoryOverAll32Banks)
{
    // The performance directory's instrument has 8 banks; all 32 count.
    Performances().SetEntry(At(0, 0), "A", Category(7));
    // 7:127 is the last location of the instrument's 8 banks and 8:0 the first beyond them; both
    // have to be found.
    Performances().SetEntry(At(7, 127), "B", Category(7));
    Performances().SetEntry(At(8, 0), "C", Category(7));
    Performances().SetEntry(At(31, 127), "D", Category(7));
    Performances().SetEntry(At(31, 126), "E", Category(6));
    Performances().SetEntry(At(15, 3), "F", Category(0));
    const CFlashData::TEntries sevens = Performances().GetCategory(Category(7));
    // Matches come in order of location across the banks, each with its file.
    EXPECT_EQ(sevens, (CFlashData::TEntries{{At(0, 0), CFlashFile("A", Category(7))},
                                            {At(7, 127), CFlashFile("B", Category(7))},
                                            {At(8, 0), CFlashFile("C", Category(7))},
                                            {At(31, 127), CFlashFile("D", Category(7))}}));
    EXPECT_EQ(Performances().GetCategory(Category(0)).size(), 1u);
    EXPECT_TRUE(Performances().GetCategory(Category(15)).empty());
    EXPECT_TRUE(Patches().GetCategory(Category(7)).empty());
}

TEST_F(FlashDataFixture, UsageComesFromTheInstrument)
{
    fInstrument->SendUsage(1000);
    EXPECT_EQ(Patches().GetUsage(), 1000);
    // A new report replaces the old value: 250 after 1000 reads as 250, not as a sum.
    fInstrument->SendUsage(250);
    EXPECT_EQ(Patches().GetUsage(), 250);
    // The report reaches the patch directory only.
    EXPECT_EQ(Performances().GetUsage(), 0);
    // Calls the handler directly, without a message, and has the same effect.
    Patches().HandleFlashUsageDump(7);
    EXPECT_EQ(Patches().GetUsage(), 7);
}

// Result and text are set together and simply kept; no command has to be pending.
TEST_F(FlashDataFixture, TheLastResultIsSetByTheCaller)
{
    Patches().SetLastResult(ELastResult::kLoadFailed, "text");
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kLoadFailed);
    EXPECT_EQ(Patches().GetLastResultText(), "text");
    Patches().SetLastResult(ELastResult::kNone, "");
    EXPECT_EQ(Patches().GetLastResult(), ELastResult::kNone);
}

// The synth owns one directory per file type, each with its model's banks,
// and its bank transfer worker.
TEST_F(FlashDataFixture, TheSynthAnswersItsDirectories)
{
    EXPECT_EQ(Patches().GetFileType(), kPatch);
    EXPECT_EQ(Performances().GetFileType(), kPerformance);
    EXPECT_NE(&Patches(), &Performances());
    EXPECT_NE(Synth().GetFlashDumper(), nullptr);
    fInstrument->SendUsage(42);
    // The synth itself also gives the usage that the instrument reported.
    EXPECT_EQ(Synth().GetFlashUsage(), 42);
}

TEST(FlashDataPort, NoDirectoryWithoutASynth)
{
    // The real manager on a USB service without instruments: no port.
    CUSBManager::InstallServiceMaker([](std::uint16_t, std::uint16_t)
                                     { return std::make_unique<NSPlatform::CFakeUsbService>(); });
    // Created after the fake service is installed, so that it does not look for real USB devices.
    CPortManager manager;
    for (unsigned char port = 0; port < 4; ++port)
    {
        const CPortManager::TPortNumber number(port);
        // A port without a synth gives null, so callers have to check before using a directory or
        // the dumper.
        EXPECT_EQ(manager.GetFlashData(number, kPatch), nullptr);
        EXPECT_EQ(manager.GetFlashData(number, kPerformance), nullptr);
        EXPECT_EQ(manager.GetFlashDumper(number), nullptr);
    }
    // The manager is shut down while the fake service maker is still installed.
    manager.Dispose();
    // The maker is shared by the whole process; clearing it keeps the fake out of later tests.
    CUSBManager::InstallServiceMaker(nullptr);
}
