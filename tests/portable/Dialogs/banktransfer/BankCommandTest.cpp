// The Synth menu's bank commands as the user gives them: each opens its
// dialog for the focused port and runs it in its own modal loop, where the
// user (the application's idle hook here) picks a source or a list file, a
// bank, starts, waits for the transfer to end and closes.
#include "Vostrane/Core/support/CScopeExit.h"
#include "gui/app/EditorMenuCommands.h"
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

namespace NSBankTransferTest
{
namespace
{

namespace Cmd = NSEditorMenuCommands;

// Idle passes a modal transfer dialog may stay open before the test gives
// up on it.
constexpr int kMaxDialogPasses = 20000;

class BankCommandTest : public BankTransferFixture
{
protected:
    // The open transfer dialog of that kind, if any.
    template <class TDialog> static TDialog* OpenDialog()
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (auto* dialog = dynamic_cast<TDialog*>(NSVostrane::CABCWindow::GetEnumWindow(i)))
                if (!dialog->IsMarkedForClosing())
                    return dialog;
        return nullptr;
    }

    // Gives the command and acts in its dialog from the idle passes of its
    // loop, one user's step per pass: the steps that pick the source or
    // list file, type and bank, then Start; once the transfer has ended
    // the status is read and Close pushed. The hook does not act again
    // while one of its own steps runs a nested loop (a file dialog).
    template <class TDialog>
    void RunCommand(NSVostrane::TMenuCommandID command,
                    std::vector<std::function<void(TDialog&)>> const& choices)
    {
        std::size_t step = 0;
        bool waiting = false;
        bool closed = false;
        bool acting = false;
        int passes = 0;
        fOnPass = [&]
        {
            // As Pass does: the instrument's answers are taken before the
            // next pass, so that no wait of the editor's runs out.
            fInstrument.WaitForBlockedInterruptRead();
            TDialog* dialog = OpenDialog<TDialog>();
            if (acting || dialog == nullptr || closed)
                return;
            acting = true;
            fActingFromIdle = true;
            const NSVostrane::CScopeExit done(
                [this, &acting]
                {
                    acting = false;
                    fActingFromIdle = false;
                });
            if (++passes > kMaxDialogPasses)
            {
                ADD_FAILURE() << "the transfer did not end";
                dialog->MarkForClosing();
                return;
            }
            if (step < choices.size())
            {
                choices[step++](*dialog);
                return;
            }
            if (!waiting)
            {
                Push(dialog->GetStartButton());
                waiting = true;
                return;
            }
            if (Running())
                return;
            SetupPass();
            fStatus = Text(dialog->GetStatusText());
            Push(dialog->GetCloseButton());
            closed = true;
        };
        fEditor->HandleMenuSelection(fEditor->GetMenuBar(), command);
        fOnPass = nullptr;
        EXPECT_TRUE(closed);
        EXPECT_EQ(OpenDialog<TDialog>(), nullptr);
    }

    std::vector<std::pair<int, std::string>> StoredIn(int bank) const
    {
        std::vector<std::pair<int, std::string>> stored;
        for (CSimFlashMemory::SRawData const& data : fProtocol.fFlash.fReceived)
            if (data.fEntry.fBank.fValue == bank)
                stored.emplace_back(data.fEntry.fLocation.fValue, data.fName);
        return stored;
    }

    std::string fStatus;
};

class BankCommandProtectedTest : public BankTransferFixture
{
protected:
    void BeforePlug() override
    {
        BankTransferFixture::BeforePlug();
        fProtocol.fSettings.EnableFileProtect(true);
    }
};

TEST_F(BankCommandTest, AFolderGoesDownIntoBank2InAlphabeticOrderAndComesBackUpListed)
{
    WritePatch("Bank", "Gamma.vxp");
    WritePatch("Bank", "alpha.vxp");
    WritePatch("Bank", "Beta.vxp");
    Prepare();
    ASSERT_TRUE(Enabled(Cmd::kBankDownload));
    ASSERT_TRUE(Enabled(Cmd::kBankUpload));

    // ---- Bank Download...
    RunCommand<CDialogPatchDownload>(Cmd::kBankDownload, {[this](CDialogPatchDownload& dialog)
                                                          {
                                                              ChooseFolderRow("Bank");
                                                              Push(dialog.GetBrowseFolderButton());
                                                          },
                                                          [this](CDialogPatchDownload& dialog)
                                                          {
                                                              ChooseType(dialog, kPatchesPos);
                                                              ChooseBank(dialog, 1);
                                                          }});
    EXPECT_EQ(fStatus, "Dump OK");
    EXPECT_EQ(StoredIn(1),
              (std::vector<std::pair<int, std::string>>{{0, "alpha"}, {1, "Beta"}, {2, "Gamma"}}));
    EXPECT_EQ(Flash().Content(EFlashFileType::kPatch).size(), 3u);

    // ---- Bank Upload... of the same bank
    RunCommand<CDialogPatchUpload>(Cmd::kBankUpload, {[this](CDialogPatchUpload& dialog)
                                                      {
                                                          // It starts at the bank the worker
                                                          // handled last.
                                                          EXPECT_EQ(dialog.GetBank().fValue, 1);
                                                          EXPECT_EQ(dialog.GetFileType(),
                                                                    EFlashFileType::kPatch);
                                                          NameInSaveDialogs("Up.vxpList");
                                                          Push(dialog.GetBrowseButton());
                                                      }});
    EXPECT_EQ(fStatus, "Dump OK");
    const std::string list = DocumentPath("", "Up.vxpList");
    ASSERT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(CTempFolder::Read(list), std::string(CFlashDumper::kListFileHeader) +
                                           "\r\n2:1: alpha.vxp\r\n2:2: Beta.vxp\r\n"
                                           "2:3: Gamma.vxp\r\n");
    for (const char* name : {"alpha.vxp", "Beta.vxp", "Gamma.vxp"})
        EXPECT_TRUE(std::filesystem::exists(DocumentPath("", name))) << name;
    EXPECT_EQ(fAnswerer->Shown(), std::vector<std::string>{});
}

TEST_F(BankCommandProtectedTest, BankDownloadIsDisabledWhileFileProtectionIsOn)
{
    Prepare();
    EXPECT_FALSE(Enabled(NSEditorMenuCommands::kBankDownload));
    EXPECT_TRUE(Enabled(NSEditorMenuCommands::kBankUpload));
}

TEST_F(BankCommandTest, WithoutAnInstrumentTheCommandsOpenNoDialog)
{
    fInstrument.Unplug();
    ASSERT_TRUE(PassUntil([] { return !CPortManager::gManager->IsPortActive(kPort); }));
    for (auto command : {Cmd::kBankDownload, Cmd::kBankUpload})
    {
        bool opened = false;
        fOnPass = [&opened]
        {
            opened = opened || OpenDialog<CBankTransferDialog>() != nullptr;
            if (auto* dialog = OpenDialog<CBankTransferDialog>())
                dialog->MarkForClosing();
        };
        Command(command);
        fOnPass = nullptr;
        EXPECT_FALSE(opened) << command;
    }
}

TEST_F(BankCommandTest, ADownloadDialogDestroyedMidTransferLeavesTheWorkerStoppedWithoutItsLog)
{
    WritePatch("Bank", "Alpha.vxp");
    auto& dialog = Open<CDialogPatchDownload>();
    SetupPass();
    ChooseFolderRow("Bank");
    Push(dialog.GetBrowseFolderButton());
    Flash().fStoreAnswer = CSimFlashMemory::EStoreAnswer::kNothing;
    Push(dialog.GetStartButton());
    ASSERT_TRUE(PassUntil([] { return !Dumper().GetLastPatchName().empty(); }));
    ASSERT_TRUE(Running());

    NSVostrane::CABCWindow::Take(&dialog).reset();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
    // Without a log the worker writes nowhere: a log cleared or a line
    // added now reaches no list (a freed one would be written into).
    Dumper().ClearLog();
    Dumper().StopDump();
    Pass();
    EXPECT_FALSE(Running());
}

} // namespace
} // namespace NSBankTransferTest
