// The bank download dialog: its source (a list file or a folder), the type
// a list file brings, the transfer it starts and stops, and the failures of
// browsing.
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

namespace NSBankTransferTest
{
namespace
{

// Chooses sources through the download dialog's two browse buttons and checks what the dialog, the
// worker and the simulated flash memory hold afterwards. A test opens the dialog, lets a setup
// pass run and then pushes buttons, with its documents and list files written before they are
// chosen. ChooseList and ChooseFolder set the answer first and push second, because the push opens
// the file dialog that uses it. Tests that loop over cases open a new dialog for each one, after
// the last has been destroyed or has closed itself.
class BankDownloadTest : public BankTransferFixture
{
protected:
    void ChooseList(CDialogPatchDownload& dialog, std::string const& name)
    {
        ChooseRow(name);
        Push(dialog.GetBrowseButton());
    }
    void ChooseFolder(CDialogPatchDownload& dialog, std::string const& name)
    {
        ChooseFolderRow(name);
        Push(dialog.GetBrowseFolderButton());
    }
};

TEST_F(BankDownloadTest, AListOfPerformancesSwitchesToPerformancesAndHoldsTheBankToTheirBanks)
{
    WritePerformance("", "Alpha.vxf");
    WriteList("Perf.vxpList", {"Alpha.vxf"});
    auto& dialog = Open<CDialogPatchDownload>();
    SetupPass();
    ASSERT_EQ(dialog.GetFileType(), EFlashFileType::kPatch);
    ASSERT_EQ(dialog.GetBankMenu(EFlashFileType::kPerformance).CountItems(), 8);
    // Banks count from 0. Bank 19 exists for patches but lies beyond the 8 banks of performances,
    // so the switch below has to bring it down to 7, the last one.
    ChooseBank(dialog, 19);
    ASSERT_EQ(dialog.GetBank().fValue, 19);

    ChooseList(dialog, "Perf.vxpList");
    EXPECT_EQ(dialog.GetFileType(), EFlashFileType::kPerformance);
    EXPECT_EQ(dialog.GetBank().fValue, 7);
    // The popup has to follow the type as well: it must be connected to the performance menu and
    // show the bank the dialog now holds.
    EXPECT_EQ(dialog.GetBankPopup().GetConnectedMenu(),
              &dialog.GetBankMenu(EFlashFileType::kPerformance));
    EXPECT_EQ(dialog.GetBankPopup().GetSelectedIndex(), 7);
    EXPECT_EQ(dialog.GetTypeRadios().GetPos(), kPerformancesPos);
    EXPECT_EQ(LeafOf(dialog.GetListFile()), "Perf.vxpList");
    EXPECT_EQ(Text(dialog.GetWarningText()),
              "WARNING! All performances in the bank will be erased.");
}

TEST_F(BankDownloadTest, AFolderAndAListFileReplaceEachOther)
{
    WritePatch("Bank", "Alpha.vxp");
    WritePatch("", "Alpha.vxp");
    WriteList("Bank.vxpList", {"Alpha.vxp"});
    auto& dialog = Open<CDialogPatchDownload>();
    SetupPass();

    ChooseFolder(dialog, "Bank");
    // Asserted, because the later check for a null folder proves a replacement only if a folder
    // was set before.
    ASSERT_NE(dialog.GetFolder(), nullptr);
    EXPECT_EQ(dialog.GetListFile(), nullptr);
    EXPECT_EQ(Text(dialog.GetFileText()), "Patches in alphabetic order.");

    ChooseList(dialog, "Bank.vxpList");
    EXPECT_EQ(dialog.GetFolder(), nullptr);
    EXPECT_EQ(LeafOf(dialog.GetListFile()), "Bank.vxpList");
    EXPECT_EQ(Text(dialog.GetFileText()), "Bank.vxpList");

    // Back to the folder, so that replacing is shown in both directions and the list file does not
    // linger.
    ChooseFolder(dialog, "Bank");
    EXPECT_NE(dialog.GetFolder(), nullptr);
    EXPECT_EQ(dialog.GetListFile(), nullptr);
    EXPECT_EQ(Text(dialog.GetFileText()), "Patches in alphabetic order.");
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BankDownloadTest, AListFileOfNoKnownTypeIsRefusedAndTheOldSourceKept)
{
    WritePatch("Bank", "Alpha.vxp");
    struct SCase
    {
        const char* fWhat;
        // The names written into the list. The type is judged by the first one, so both an unknown
        // ending and an empty list leave it undecided.
        std::vector<std::string> fFiles;
    };
    const SCase cases[] = {
        {"the first name is no document", {"Alpha.txt"}},
        {"no name for the first location", {}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // The answerer outlives the cases; without this the second case would also see the alert
        // of the first.
        fAnswerer->Forget();
        WriteList("Odd.vxpList", c.fFiles);
        auto& dialog = Open<CDialogPatchDownload>();
        SetupPass();
        // Gives the dialog a valid source first, so that there is something to keep when the list
        // is refused.
        ChooseFolder(dialog, "Bank");
        ASSERT_NE(dialog.GetFolder(), nullptr);
        ChooseList(dialog, "Odd.vxpList");
        EXPECT_EQ(fAnswerer->Shown(),
                  std::vector<std::string>{"[STOP]Invalid bank dump file![OK]"});
        EXPECT_NE(dialog.GetFolder(), nullptr);
        EXPECT_EQ(dialog.GetListFile(), nullptr);
        EXPECT_EQ(dialog.GetFileType(), EFlashFileType::kPatch);
        // The refusal must leave the dialog open and usable, unlike a failure of the file dialog
        // itself, which closes it.
        ASSERT_TRUE(NSVostrane::CABCWindow::IsWindow(&dialog));
        EXPECT_FALSE(dialog.IsMarkedForClosing());
        // Take hands the window back to the caller and reset destroys it, so the next case starts
        // from a new dialog.
        NSVostrane::CABCWindow::Take(&dialog).reset();
    }
}

TEST_F(BankDownloadTest, StartSendsTheChosenSourceAndStopEndsIt)
{
    WritePatch("", "Alpha.vxp");
    WritePerformance("", "Beta.vxf");
    WriteList("Patches.vxpList", {"Alpha.vxp"});
    WriteList("Perfs.vxpList", {"Beta.vxf"});
    WritePatch("Bank", "Gamma.vxp");
    struct SCase
    {
        const char* fWhat;
        std::string fList; // empty: the folder "Bank"
        // Counted from 0, while the case names count from 1: 2 here is bank 3.
        s16 fBank;
        EFlashFileType fType;
        std::string fName;
    };
    const SCase cases[] = {
        {"a list of patches into bank 3", "Patches.vxpList", 2, EFlashFileType::kPatch, "Alpha"},
        {"a list of performances into bank 5", "Perfs.vxpList", 4, EFlashFileType::kPerformance,
         "Beta"},
        {"a folder of patches into bank 1", "", 0, EFlashFileType::kPatch, "Gamma"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // The flash memory keeps what earlier cases sent, and the count of one below is meant for
        // this case only.
        Flash().fReceived.clear();
        auto& dialog = Open<CDialogPatchDownload>();
        SetupPass();
        if (c.fList.empty())
            ChooseFolder(dialog, "Bank");
        else
            ChooseList(dialog, c.fList);
        // Comes after the source, since a list of performances switches the type and with it the
        // bank menu, and may change the bank.
        ChooseBank(dialog, c.fBank);
        Push(dialog.GetStartButton());
        ASSERT_TRUE(Running());
        EXPECT_FALSE(dialog.GetCloseButton().IsEnabled());
        // Pushed while the transfer is still running, as the assertion above makes sure.
        Push(dialog.GetStopButton());
        ASSERT_TRUE(TransferEnds());
        // One more setup pass after the end, before the status text and the Close button are read.
        SetupPass();

        // The first document reached the instrument, then the stop ended
        // the transfer.
        ASSERT_EQ(Flash().fReceived.size(), 1u);
        CSimFlashMemory::SRawData const& sent = Flash().fReceived.front();
        EXPECT_EQ(sent.fType, c.fType);
        // The document must arrive in the chosen bank at location 0, the first one.
        EXPECT_EQ(sent.fEntry, CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(c.fBank)),
                                           CFlashEntry::TLocation(0)));
        EXPECT_EQ(sent.fName, c.fName);
        // The sources hold one document each, so the count of one would also fit a complete
        // transfer. The status and the log line are what show that the stop took effect.
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        ASSERT_GT(dialog.GetLog().CountStrings(), 0);
        EXPECT_STREQ(dialog.GetLog().GetString(0), "Aborted by user");
        EXPECT_EQ(Text(dialog.GetStatusText()), "Dump Error");
        EXPECT_TRUE(dialog.GetCloseButton().IsEnabled());
        NSVostrane::CABCWindow::Take(&dialog).reset();
    }
}

TEST_F(BankDownloadTest, AFailingFileDialogIsToldAndClosesTheDialog)
{
    for (bool folder : {false, true})
    {
        SCOPED_TRACE(folder ? "folder" : "list file");
        fAnswerer->Forget();
        auto& dialog = Open<CDialogPatchDownload>();
        SetupPass();
        FailingFileDialogs();
        // Both buttons must handle the failure alike, with the same alert and the same end of the
        // dialog.
        Push(folder ? dialog.GetBrowseFolderButton() : dialog.GetBrowseButton());
        EXPECT_EQ(fAnswerer->Shown(), std::vector<std::string>{"[STOP]Could not browse.[Abort]"});
        // Closed by the pass after the push.
        EXPECT_FALSE(NSVostrane::CABCWindow::IsWindow(&dialog));
    }
}

TEST_F(BankDownloadTest, ACancelledFileDialogChangesNothing)
{
    WritePatch("Bank", "Alpha.vxp");
    auto& dialog = Open<CDialogPatchDownload>();
    SetupPass();
    ChooseFolder(dialog, "Bank");
    CancelFileDialogs();
    Push(dialog.GetBrowseButton());
    Push(dialog.GetBrowseFolderButton());
    // One file dialog from ChooseFolder and two cancelled ones: this proves that both pushes
    // really opened a dialog.
    EXPECT_EQ(fDialogsShown, 3);
    EXPECT_NE(dialog.GetFolder(), nullptr);
    EXPECT_EQ(dialog.GetListFile(), nullptr);
    EXPECT_TRUE(fAnswerer->Shown().empty());
    ASSERT_TRUE(NSVostrane::CABCWindow::IsWindow(&dialog));
    EXPECT_FALSE(dialog.IsMarkedForClosing());
}

} // namespace
} // namespace NSBankTransferTest
