// The bank upload dialog: the default names of banks, the list file that
// follows the chosen type and bank, and the name its save dialog proposes.
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

namespace NSBankTransferTest
{
namespace
{

using TBank = CFlashEntry::TBank;

class BankUploadTest : public BankTransferFixture
{
};

// Calls a static function only, so it needs no editor or instrument and uses no fixture.
TEST(BankUploadNames, TheDefaultNameIsTheTypeAndTheBankCountedFromOne)
{
    struct SCase
    {
        EFlashFileType fType;
        unsigned char fBank;
        const char* fName;
    };
    // Banks are numbered from zero inside and from one in the name: bank 0 gives "PatchBank1" and
    // bank 31 gives "PatchBank32".
    const SCase cases[] = {
        {EFlashFileType::kPatch, 0, "PatchBank1"},
        {EFlashFileType::kPerformance, 7, "PerfBank8"},
        {EFlashFileType::kPatch, 31, "PatchBank32"},
        {EFlashFileType::kPerformance, 2, "PerfBank3"},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(CDialogPatchUpload::GetDefaultName(c.fType, TBank(c.fBank)), c.fName);
}

TEST(BankUploadNames, TheProposedNameLosesTheListExtensionOnlyAtItsEnd)
{
    // One extension is removed, and only from the end: "Mine.vxpList.vxpList" keeps its first one,
    // and ".vxpList" leaves an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"Mine.vxpList", "Mine"},
        {"Mine.vxpList.old", "Mine.vxpList.old"},
        {"vxpListMine", "vxpListMine"},
        {"Mine.vxpList.vxpList", "Mine.vxpList"},
        {".vxpList", ""},
        {"Mine.vxp", "Mine.vxp"},
    };
    for (auto const& [name, proposed] : cases)
        EXPECT_EQ(CDialogPatchUpload::ProposedName(name), proposed) << name;
}

TEST_F(BankUploadTest, TheSaveDialogProposesTheDefaultNameThenTheChosenFilesName)
{
    auto& dialog = Open<CDialogPatchUpload>();
    SetupPass();
    NameInSaveDialogs("Mine.vxpList");
    Push(dialog.GetBrowseButton());
    ASSERT_EQ(LeafOf(dialog.GetListFile()), "Mine.vxpList");
    Push(dialog.GetBrowseButton());
    // The first proposal comes from the initial choice, patches and the first bank; the second
    // comes from the file named at the first push.
    EXPECT_EQ(fProposedNames, (std::vector<std::string>{"PatchBank1.vxpList", "Mine.vxpList"}));
    EXPECT_EQ(Text(dialog.GetFileText()), "Mine.vxpList");
}

TEST_F(BankUploadTest, ATypeOrBankChosenRenamesTheListFileInItsFolder)
{
    auto& dialog = Open<CDialogPatchUpload>();
    SetupPass();
    // Nothing to rename before a list file is chosen.
    ChooseBank(dialog, 4);
    EXPECT_EQ(dialog.GetListFile(), nullptr);

    NameInSaveDialogs("Mine.vxpList");
    Push(dialog.GetBrowseButton());
    ASSERT_NE(dialog.GetListFile(), nullptr);
    // Kept to show that a rename changes the leaf name and leaves the folder alone.
    const std::string folder = dialog.GetListFile()->GetSpec().fFolder;

    struct SStep
    {
        const char* fWhat;
        bool fType; // else the bank
        // A radio position when fType is set, otherwise a bank index counted from zero.
        s16 fChoice;
        const char* fName;
    };
    // Each step builds on the one before. Index 4, chosen before there was a file, still counts in
    // the first step and gives "PerfBank5"; index 2 then keeps the performances, and the last step
    // keeps the third bank.
    const SStep steps[] = {
        {"performances", true, kPerformancesPos, "PerfBank5.vxpList"},
        {"the third bank", false, 2, "PerfBank3.vxpList"},
        {"patches", true, kPatchesPos, "PatchBank3.vxpList"},
    };
    for (SStep const& step : steps)
    {
        SCOPED_TRACE(step.fWhat);
        if (step.fType)
            ChooseType(dialog, step.fChoice);
        else
            ChooseBank(dialog, step.fChoice);
        // Asserted again in each step because the lines below dereference the file.
        ASSERT_NE(dialog.GetListFile(), nullptr);
        EXPECT_EQ(LeafOf(dialog.GetListFile()), step.fName);
        EXPECT_EQ(dialog.GetListFile()->GetSpec().fFolder, folder);
        EXPECT_EQ(Text(dialog.GetFileText()), step.fName);
    }
}

} // namespace
} // namespace NSBankTransferTest
