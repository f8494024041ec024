// What the two bank transfer dialogs enable and show with their port gone,
// idle and while a transfer runs: one table of cases.
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

#include <functional>
#include <optional>

namespace NSBankTransferTest
{
namespace
{

constexpr char kPatchWarning[] = "WARNING! All patches in the bank will be erased.";
constexpr char kPerformanceWarning[] = "WARNING! All performances in the bank will be erased.";

// Chooses the class the loop below opens, and with it whether the folder button is checked.
enum class EDialog
{
    kDownload,
    kUpload
};

// Enabled states; the folder button is the download's only.
struct SEnabled
{
    // The case table fills these by position, eight plain values in this order. Moving a member
    // means moving its value in each case, because a swap still compiles.
    bool fPopup;
    bool fRadios;
    bool fBrowse;
    bool fFolder;
    bool fStart;
    bool fStop;
    bool fClose;
    bool fShowLog;
};

// The helpers act on the fixture's one instrument and documents folder, so what they change lasts
// to the end of the test.
class BankTransferSetupTest : public BankTransferFixture
{
protected:
    // Holds the transfer of the test at its first location: the instrument
    // answers no store and no dump request.
    void HoldTransfers()
    {
        // Both answers are silenced so that one helper serves the download, which stores, and the
        // upload, which asks for dumps. Nothing here sets them back.
        Flash().fStoreAnswer = CSimFlashMemory::EStoreAnswer::kNothing;
        Flash().fDumpAnswer = CSimFlashMemory::EDumpAnswer::kNothing;
    }
    // Needs the download's folder button enabled, since Push asserts that.
    void ChooseFolder(CDialogPatchDownload& dialog)
    {
        // One document of each type, so that the folder has something to offer whichever type is
        // chosen afterwards.
        WritePatch("Bank", "Alpha.vxp");
        WritePerformance("Bank", "Alpha.vxf");
        // Set before the push, because the file dialog opens and closes within it.
        ChooseFolderRow("Bank");
        Push(dialog.GetBrowseFolderButton());
    }
    // Works on an open dialog. The port is not plugged in again, so a case after this one meets it
    // gone too.
    void Unplugged()
    {
        fInstrument.Unplug();
        // The port manager notices the missing instrument only in loop passes, hence the bounded
        // wait before the dialog is set up anew.
        EXPECT_TRUE(PassUntil([] { return !CPortManager::gManager->IsPortActive(kPort); }));
        SetupPass();
    }
};

// Each case opens a new dialog, prepares it, compares its controls and texts with the table, and
// destroys it. The documents, the instrument's answers and the port carry over between cases, so
// their order matters: the last case prepares nothing and relies on the one before it having
// unplugged the instrument.
TEST_F(BankTransferSetupTest, EachControlFollowsThePortAndTheTransfer)
{
    using TStep = std::function<void(CBankTransferDialog&)>;
    // The cast to a reference throws if a case pairs a download step with an upload dialog, so a
    // mistake in the table shows up at once.
    auto download = [](CBankTransferDialog& d) -> CDialogPatchDownload&
    { return dynamic_cast<CDialogPatchDownload&>(d); };

    struct SCase
    {
        const char* fWhat;
        EDialog fDialog;
        // Brings the newly opened dialog to the state to be checked, ending with a set-up pass
        // where the state changed.
        TStep fPrepare;
        SEnabled fEnabled;
        std::string fFileText;
        std::string fStatus;
        // The download's warning; none for the upload.
        std::optional<std::string> fWarning;
    };
    // The cases that run a transfer never answered, and the ones with the
    // port gone, come last: from them on the instrument stays silent.
    const std::vector<SCase> cases = {
        {"download, idle, no source",
         EDialog::kDownload,
         [](CBankTransferDialog&) {},
         {true, false, true, true, false, false, true, false},
         "",
         "",
         kPatchWarning},
        {"download, idle, a folder of performances",
         EDialog::kDownload,
         [&](CBankTransferDialog& d)
         {
             // The folder comes first: as the case above shows, the type radios are disabled while
             // there is no source.
             ChooseFolder(download(d));
             ChooseType(d, kPerformancesPos);
         },
         {true, true, true, true, true, false, true, false},
         "Performances in alphabetic order.",
         "",
         kPerformanceWarning},
        {"download, idle, a list file",
         EDialog::kDownload,
         [&](CBankTransferDialog& d)
         {
             // The list refers to the patch by its bare name, as "1:1: Alpha.vxp", so both are
             // written to the same folder. The type radios are expected disabled here, unlike with
             // a folder.
             WritePatch("", "Alpha.vxp");
             WriteList("Bank.vxpList", {"Alpha.vxp"});
             ChooseRow("Bank.vxpList");
             Push(d.GetBrowseButton());
         },
         {true, false, true, true, true, false, true, false},
         "Bank.vxpList",
         "",
         kPatchWarning},
        {"download, stopped",
         EDialog::kDownload,
         [&](CBankTransferDialog& d)
         {
             ChooseFolder(download(d));
             Push(d.GetStartButton());
             // Push asserts that Stop is enabled, so the transfer must still be running after the
             // passes made by the push of Start.
             Push(d.GetStopButton());
             EXPECT_TRUE(TransferEnds());
             // The transfer ends in loop passes; this set-up pass brings its result into the
             // dialog. A stopped transfer is the one case that expects Show Log enabled.
             SetupPass();
         },
         {true, true, true, true, true, false, true, true},
         "Patches in alphabetic order.",
         "Dump Error",
         kPatchWarning},
        {"download, done",
         EDialog::kDownload,
         [&](CBankTransferDialog& d)
         {
             ChooseFolder(download(d));
             Push(d.GetStartButton());
             // The instrument still answers at this point, so the transfer runs to its end and
             // leaves "Dump OK".
             EXPECT_TRUE(TransferEnds());
             SetupPass();
         },
         {true, true, true, true, true, false, true, false},
         "Patches in alphabetic order.",
         "Dump OK",
         kPatchWarning},
        {"upload, idle, no list file",
         EDialog::kUpload,
         [](CBankTransferDialog&) {},
         {true, true, true, false, false, false, true, false},
         "",
         "",
         std::nullopt},
        {"upload, idle, a list file named",
         EDialog::kUpload,
         [&](CBankTransferDialog& d)
         {
             // Naming the list file is what enables Start: it is expected disabled in the case
             // above and enabled here.
             NameInSaveDialogs("Mine.vxpList");
             Push(d.GetBrowseButton());
         },
         {true, true, true, false, true, false, true, false},
         "Mine.vxpList",
         "",
         std::nullopt},
        {"download, running",
         EDialog::kDownload,
         [&](CBankTransferDialog& d)
         {
             ChooseFolder(download(d));
             // Must come before Start, or a transfer this short could be over before the running
             // state is checked.
             HoldTransfers();
             Push(d.GetStartButton());
             // The status is expected to show the name of the patch being sent, which the dumper
             // may not have straight after the push.
             EXPECT_TRUE(PassUntil([] { return !Dumper().GetLastPatchName().empty(); }));
             SetupPass();
         },
         {false, true, false, false, false, true, false, false},
         "Patches in alphabetic order.",
         "Alpha",
         ""},
        {"upload, running",
         EDialog::kUpload,
         [&](CBankTransferDialog& d)
         {
             NameInSaveDialogs("Mine.vxpList");
             Push(d.GetBrowseButton());
             HoldTransfers();
             Push(d.GetStartButton());
             // A silent instrument sends no name to wait for, so the upload just gets one more
             // pass and its status stays empty.
             Pass();
             SetupPass();
         },
         {false, true, false, false, false, true, false, false},
         "Mine.vxpList",
         "",
         std::nullopt},
        {"download, port gone",
         EDialog::kDownload,
         [&](CBankTransferDialog&) { Unplugged(); },
         {false, false, false, false, false, false, true, false},
         "",
         "",
         kPatchWarning},
        {"upload, port gone",
         EDialog::kUpload,
         [&](CBankTransferDialog&) {},
         {false, true, false, false, false, false, true, false},
         "",
         "",
         std::nullopt},
    };

    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        CBankTransferDialog* dialog = nullptr;
        switch (c.fDialog)
        {
        case EDialog::kDownload:
            dialog = &Open<CDialogPatchDownload>();
            break;
        case EDialog::kUpload:
            dialog = &Open<CDialogPatchUpload>();
            break;
        }
        // Gives the new dialog its first enabled states, which Push checks before it pushes a
        // button.
        SetupPass();
        c.fPrepare(*dialog);
        // A failed assertion in Push only leaves Push itself; this check makes it end the test.
        ASSERT_FALSE(HasFatalFailure());
        // What the set-up pass sets; the window's own activation aside.
        SEnabled const& e = c.fEnabled;
        EXPECT_EQ(dialog->GetBankPopup().GetOwnEnabledFlag(), e.fPopup);
        EXPECT_EQ(dialog->GetTypeRadios().GetOwnEnabledFlag(), e.fRadios);
        EXPECT_EQ(dialog->GetBrowseButton().GetOwnEnabledFlag(), e.fBrowse);
        if (c.fDialog == EDialog::kDownload)
        {
            EXPECT_EQ(download(*dialog).GetBrowseFolderButton().GetOwnEnabledFlag(), e.fFolder);
        }
        EXPECT_EQ(dialog->GetStartButton().GetOwnEnabledFlag(), e.fStart);
        EXPECT_EQ(dialog->GetStopButton().GetOwnEnabledFlag(), e.fStop);
        EXPECT_EQ(dialog->GetCloseButton().GetOwnEnabledFlag(), e.fClose);
        EXPECT_EQ(dialog->GetShowLogButton().GetOwnEnabledFlag(), e.fShowLog);
        EXPECT_EQ(Text(dialog->GetFileText()), c.fFileText);
        EXPECT_EQ(Text(dialog->GetStatusText()), c.fStatus);
        // No value skips the check, while an empty text is itself expected: a running download
        // shows no warning.
        if (c.fWarning.has_value())
        {
            EXPECT_EQ(Text(download(*dialog).GetWarningText()), *c.fWarning);
        }
        // The dialog goes (a transfer still running ends with it).
        NSVostrane::CABCWindow::Take(dialog).reset();
        // Lets the loop run once without the old dialog before the next case opens its own.
        Pass();
    }
}

} // namespace
} // namespace NSBankTransferTest

namespace NSBankTransferTest
{
namespace
{

class BankTransferPerformanceModeTest : public BankTransferFixture
{
protected:
    // The base sets patch mode, so performance mode is set after it; the other order would undo
    // it. Both happen before the plug, so the editor meets the instrument already in this mode.
    void BeforePlug() override
    {
        BankTransferFixture::BeforePlug();
        fProtocol.fSettings.SetPerfMode(true);
    }
};

TEST_F(BankTransferPerformanceModeTest, BothDialogsStartWithPerformancesInPerformanceMode)
{
    // Checks that the mode has reached the port manager, without which the expectations below
    // would have no ground.
    ASSERT_TRUE(CPortManager::gManager->IsSynthInPerformanceMode(kPort));
    ASSERT_TRUE(CPortManager::gManager->DoesSlotFocusExist());
    for (bool upload : {false, true})
    {
        SCOPED_TRACE(upload ? "upload" : "download");
        // The two dialog types share only a base, so one branch is cast to it to give the
        // conditional expression a common type.
        CBankTransferDialog* dialog =
            upload ? static_cast<CBankTransferDialog*>(&Open<CDialogPatchUpload>())
                   : &Open<CDialogPatchDownload>();
        SetupPass();
        EXPECT_EQ(dialog->GetFileType(), EFlashFileType::kPerformance);
        EXPECT_EQ(dialog->GetTypeRadios().GetPos(), kPerformancesPos);
        // Compares addresses: the pop-up must be connected to the dialog's own performance menu,
        // not to one that looks the same.
        EXPECT_EQ(dialog->GetBankPopup().GetConnectedMenu(),
                  &dialog->GetBankMenu(EFlashFileType::kPerformance));
        NSVostrane::CABCWindow::Take(dialog).reset();
    }
}

} // namespace
} // namespace NSBankTransferTest
