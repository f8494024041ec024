// A quit request (the desktop's, SIGTERM, SIGINT) that arrives while an
// alert or a modal dialog of the editor runs: the dialog ends as its Cancel
// does, applying nothing, with no input after the request; nested loops all
// end; then the main loop quits, asking nothing while nothing is edited.
// When the modal window is the question whether an edited patch is saved,
// the program ends as well, saving nothing and asking nothing more: the
// question was the user's chance.
// The editor runs headless with the simulated instrument plugged in.
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/window/CQuitSignal.h"
#include "portable/Dialogs/CDialogLog.h"
#include "portable/Dialogs/CDialogSaveInSynth.h"
#include "portable/Dialogs/CDialogSlot.h"
#include "portable/Dialogs/CFilePortUtils.h"
#include "portable/Dialogs/CNameDialog.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/FindOpenWindow.h"
#include "tests/support/ParamNames.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace NSBankTransferTest
{
namespace
{

using NSVostrane::CABCWindow;
using NSVostrane::CModalDialog;

enum class EModal
{
    kDocumentAlert,
    kNameDialog,
    kOpenDialog,
    kSaveDialog,
    kSlotDialog,
    kSaveInSynth,
    kDownload,
    kUpload,
    kLogOverDownload,
    kRunningDownload,
    kSaveQuestion,
};

// What asked the save question about the edited patches.
enum class EAsker
{
    kNone,
    kQuitKey,
    kCloseKey,
    kCloseAll,
    kQuitCommand,
};

enum class ERequest
{
    kDesktop,
    kSignal,
};

struct SCase
{
    const char* fName;
    EModal fModal;
    ERequest fRequest;
    EAsker fAsker = EAsker::kNone;
    // The edited patches open when the question is asked.
    int fEdited = 0;
};

void PrintTo(SCase const& c, std::ostream* os)
{
    *os << c.fName;
}

// Idle passes after the request within which every loop must have ended;
// the guard that ends a loop which did not comes later.
constexpr int kPassesToEnd = 5;
constexpr int kGuardPasses = 100;
// Loop passes (with or without idle) within which the program must have
// ended after a save question ended; beyond the guard's, so that a question
// asked again is seen.
constexpr int kLoopPassesToQuit = 4 * kGuardPasses;
// USB HID usage of the Q key.
constexpr std::uint16_t kQUsage = 20;

class QuitDuringModalTest : public BankTransferFixture, public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        BankTransferFixture::SetUp();
        // Alerts are recorded but left open: only the quit may end them.
        fAnswerer.emplace(*fSystem, fClock, kGuardPasses * 10, CAlertAnswerer::EButtons::kLeftOut);
        NSVostrane::CFileDialogWindow::SetUserStandIn(nullptr);
        fActingFromIdle = true;
    }

    void TearDown() override
    {
        fOnPass = nullptr;
        std::signal(SIGTERM, SIG_DFL);
        BankTransferFixture::TearDown();
    }

    // The innermost modal window the case waits for before the request.
    bool InnermostOpen() const
    {
        switch (GetParam().fModal)
        {
        case EModal::kDocumentAlert:
            return NSTestSupport::FindOpenWindow<NSVostrane::CAlertBox>() != nullptr;
        case EModal::kNameDialog:
            return NSTestSupport::FindOpenWindow<CNameDialog>() != nullptr;
        case EModal::kOpenDialog:
        case EModal::kSaveDialog:
            return NSTestSupport::FindOpenWindow<NSVostrane::CFileDialogWindow>() != nullptr;
        case EModal::kSlotDialog:
            return NSTestSupport::FindOpenWindow<CDialogSlot>() != nullptr;
        case EModal::kSaveInSynth:
            return NSTestSupport::FindOpenWindow<CDialogSaveInSynth>() != nullptr;
        case EModal::kDownload:
        case EModal::kRunningDownload:
            return NSTestSupport::FindOpenWindow<CDialogPatchDownload>() != nullptr;
        case EModal::kUpload:
            return NSTestSupport::FindOpenWindow<CDialogPatchUpload>() != nullptr;
        case EModal::kLogOverDownload:
            return NSTestSupport::FindOpenWindow<CDialogLog>() != nullptr;
        case EModal::kSaveQuestion:
            return NSTestSupport::FindOpenWindow<CPatchView::CSavePatchAlert>() != nullptr;
        }
        return false;
    }

    // At every idle pass inside the loops: the log window opened over the
    // download dialog, then the request once the innermost window is open,
    // then the count of passes (a loop still open much later is closed, so
    // that the test fails instead of hanging).
    void AtIdle()
    {
        // Each save question shown counts once.
        CPatchView::CSavePatchAlert* question =
            NSTestSupport::FindOpenWindow<CPatchView::CSavePatchAlert>();
        if (question != nullptr && question != fLastQuestion)
            ++fQuestions;
        fLastQuestion = question;
        if (GetParam().fModal == EModal::kLogOverDownload && !fLogOpened)
        {
            if (CDialogPatchDownload* download =
                    NSTestSupport::FindOpenWindow<CDialogPatchDownload>())
            {
                fLogOpened = true;
                download->ShowLog();
                return;
            }
        }
        if (fIdleAtRequest < 0)
        {
            if (!InnermostOpen())
                return;
            fIdleAtRequest = fEditor->fIdleCount;
            fRunningAtRequest = Running();
            Request();
            return;
        }
        if (fEditor->fIdleCount - fIdleAtRequest > kGuardPasses)
            for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
                if (auto* modal = dynamic_cast<CModalDialog*>(CABCWindow::GetEnumWindow(i)))
                    modal->MarkForClosing();
    }

    void Request()
    {
        switch (GetParam().fRequest)
        {
        case ERequest::kDesktop:
        {
            NSPlatform::SInputEvent quit;
            quit.type = NSPlatform::SInputEvent::EType::kQuit;
            fSystem->Script(quit);
            return;
        }
        case ERequest::kSignal:
            NSPlatform::CQuitSignal::Install();
            std::raise(SIGTERM);
            return;
        }
    }

    std::size_t StoreCommands() const
    {
        std::size_t stores = 0;
        for (CSimFlashMemory::SSlotCommand const& c : fProtocol.fFlash.fSlotCommands)
            stores += c.fCommand == CSimFlashMemory::kStore ? 1 : 0;
        return stores;
    }

    std::size_t DocumentCount() const
    {
        std::size_t count = 0;
        for (auto const& entry : std::filesystem::recursive_directory_iterator(fDocuments.Path()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    // The save question's rows: edited patches opened from documents, the
    // question asked as the row says and ended by the request; then the
    // program ends within a few passes, with no other question, and every
    // document is as it was.
    void SaveQuestionEndsTheProgram(SCase const& c)
    {
        // Every question is left to the request.
        fSaveAnswerer.reset();
        std::vector<std::pair<std::string, std::string>> documents;
        for (int i = 0; i < c.fEdited; ++i)
        {
            const std::string path =
                WriteFixture(fDocuments, "Edited" + std::to_string(i) + ".vxp");
            documents.emplace_back(path, CTempFolder::Read(path));
            // Opened as the editor's own patch, in a window of its own.
            const NSVostrane::CFileSpec spec = Spec(path);
            const CPatchFileCurrent content(*CPatchFilePort().Load(spec, nullptr));
            CPatch* patch = CPatchManager::gManager->CreateLocalPatchFromFile(content, spec);
            ASSERT_NE(patch, nullptr);
            Pass();
            ASSERT_NE(patch->GetPatchView(), nullptr);
            patch->SetTextpadString("Edited");
        }
        Pass();
        const std::size_t count = DocumentCount();
        fOnPass = [this] { AtIdle(); };
        switch (c.fAsker)
        {
        case EAsker::kNone:
            FAIL() << "no save question asked";
        case EAsker::kQuitKey:
            ScriptCtrlKey(kQUsage);
            break;
        case EAsker::kCloseKey:
            ScriptCtrlKey(NSEditorEndToEndTest::kWUsage);
            break;
        case EAsker::kCloseAll:
            Command(NSEditorMenuCommands::kCloseAllPatchWindows);
            break;
        case EAsker::kQuitCommand:
            Command(CEditorApp::kQuitCommand);
            break;
        }
        // Loop passes as Pass drives them, without waiting for an idle pass:
        // the program that quits has none.
        for (int pass = 0;
             pass < kLoopPassesToQuit && fEditor->GetRunState() != CEditorApp::kQuitting; ++pass)
        {
            fEditor->DriveCompleteEventLoop();
            if (CPortManager::gManager->GetPortType(kPort) != Port::kDisabled)
                fInstrument.WaitForBlockedInterruptRead();
        }

        ASSERT_GE(fIdleAtRequest, 0) << "the save question never showed";
        EXPECT_EQ(fEditor->GetRunState(), CEditorApp::kQuitting);
        EXPECT_LE(fEditor->fIdleCount - fIdleAtRequest, kPassesToEnd);
        EXPECT_EQ(fQuestions, 1) << "a question was asked again";
        EXPECT_EQ(NSTestSupport::FindOpenWindow<CModalDialog>(), nullptr);
        for (auto const& [path, bytes] : documents)
            EXPECT_TRUE(CTempFolder::Read(path) == bytes) << path << " was written";
        EXPECT_EQ(DocumentCount(), count);
    }

    bool fLogOpened = false;
    int fIdleAtRequest = -1;
    bool fRunningAtRequest = false;
    CPatchView::CSavePatchAlert const* fLastQuestion = nullptr;
    int fQuestions = 0;
};

TEST_P(QuitDuringModalTest, TheDialogEndsAsItsCancelAndTheProgramQuits)
{
    SCase const& c = GetParam();
    if (c.fModal == EModal::kSaveQuestion)
    {
        SaveQuestionEndsTheProgram(c);
        return;
    }
    const std::string unreadable = DocumentPath("", "Broken.vxp");
    CTempFolder::Write(unreadable, "not a patch document");
    CDialogPatchDownload* running = nullptr;
    if (c.fModal == EModal::kRunningDownload)
    {
        WritePatch("Bank", "Alpha.vxp");
        WritePatch("Bank", "Beta.vxp");
        WritePatch("Bank", "Gamma.vxp");
        running = &Open<CDialogPatchDownload>();
        SetupPass();
        fActingFromIdle = false;
        ChooseFolderRow("Bank");
        Push(running->GetBrowseFolderButton());
        Push(running->GetStartButton());
        fActingFromIdle = true;
        NSVostrane::CFileDialogWindow::SetUserStandIn(nullptr);
        ASSERT_TRUE(Running());
    }
    const std::size_t documents = DocumentCount();
    const std::size_t sentBefore = Flash().fReceived.size();
    const NSVostrane::u16 patches = CPatchManager::gManager->GetNumberOfPatches();

    // What each dialog answered.
    std::string name = "Before";
    bool accepted = true;
    CDialogSlot::CDialogSlotInfo slot("Quit", true);
    std::unique_ptr<NSVostrane::CFileSpec> saveTo;
    bool saveChosen = true;

    bool opened = false;
    int idleAtReturn = -1;
    fOnPass = [&]
    {
        if (opened)
        {
            AtIdle();
            return;
        }
        opened = true;
        switch (c.fModal)
        {
        case EModal::kDocumentAlert:
        {
            const NSVostrane::CFileSpec file = Spec(unreadable);
            fEditor->OpenDragNDropFile(&file, nullptr, nullptr);
            break;
        }
        case EModal::kNameDialog:
            CNameDialog::Run(CABCWindow::Adopt(std::make_unique<CNameDialog>(
                nullptr, "Name", name, 16, TPixel{100, 100}, accepted)));
            break;
        case EModal::kOpenDialog:
            fEditor->DispatchHandleMenuSelection(fEditor->GetMenuBar(),
                                                 NSEditorMenuCommands::kOpen);
            break;
        case EModal::kSaveDialog:
            saveChosen = CFilePortUtils::SaveAsPatchDialog(saveTo, "Quit");
            break;
        case EModal::kSlotDialog:
            CModalDialog::RunCentred(std::make_unique<CDialogSlot>(slot));
            break;
        case EModal::kSaveInSynth:
            CModalDialog::RunCentred(
                std::make_unique<CDialogSaveInSynth>("Quit", kPort, CDialogSaveInSynth::TSlot(0)));
            break;
        case EModal::kDownload:
        case EModal::kLogOverDownload:
            CModalDialog::RunCentred(std::make_unique<CDialogPatchDownload>(kPort));
            break;
        case EModal::kUpload:
            CModalDialog::RunCentred(std::make_unique<CDialogPatchUpload>(kPort));
            break;
        case EModal::kRunningDownload:
            CModalDialog::DoModalDialog(running);
            break;
        case EModal::kSaveQuestion:
            // Asked in SaveQuestionEndsTheProgram.
            break;
        }
        idleAtReturn = fEditor->fIdleCount;
    };
    Pass();

    // The loops ended a few passes after the request, with no input after it.
    ASSERT_GE(fIdleAtRequest, 0) << "the dialog never showed";
    ASSERT_GE(idleAtReturn, 0);
    EXPECT_LE(idleAtReturn - fIdleAtRequest, kPassesToEnd);
    EXPECT_EQ(NSTestSupport::FindOpenWindow<CModalDialog>(), nullptr);
    if (c.fModal == EModal::kLogOverDownload)
    {
        EXPECT_TRUE(fLogOpened);
    }

    // Each ended as its Cancel does: nothing applied, stored, sent or saved.
    switch (c.fModal)
    {
    case EModal::kDocumentAlert:
        EXPECT_EQ(fAnswerer->Shown().size(), 1u);
        break;
    case EModal::kNameDialog:
        EXPECT_FALSE(accepted);
        EXPECT_EQ(name, "Before");
        break;
    case EModal::kOpenDialog:
        break;
    case EModal::kSaveDialog:
        EXPECT_FALSE(saveChosen);
        EXPECT_EQ(saveTo, nullptr);
        break;
    case EModal::kSlotDialog:
        EXPECT_TRUE(slot.IsCancel());
        break;
    case EModal::kSaveInSynth:
        EXPECT_EQ(StoreCommands(), 0u);
        break;
    case EModal::kDownload:
    case EModal::kUpload:
    case EModal::kLogOverDownload:
        EXPECT_FALSE(Running());
        break;
    case EModal::kRunningDownload:
        // The transfer ran when the request came, and ended as Stop ends it.
        EXPECT_TRUE(fRunningAtRequest);
        EXPECT_FALSE(Running());
        EXPECT_EQ(Dumper().GetStatus(), CFlashDumper::EStatus::kAborted);
        EXPECT_LT(Flash().fReceived.size(), sentBefore + 3);
        break;
    case EModal::kSaveQuestion:
        break;
    }
    if (c.fModal != EModal::kRunningDownload)
    {
        EXPECT_EQ(Flash().fReceived.size(), sentBefore);
    }
    EXPECT_EQ(CPatchManager::gManager->GetNumberOfPatches(), patches);
    EXPECT_EQ(DocumentCount(), documents);

    // The request waited for the main loop, which quits without a question.
    const std::size_t alerts = fAnswerer->Shown().size();
    for (int pass = 0; pass < kPassesToEnd && fEditor->GetRunState() != CEditorApp::kQuitting;
         ++pass)
        fEditor->DriveCompleteEventLoop();
    EXPECT_EQ(fEditor->GetRunState(), CEditorApp::kQuitting);
    EXPECT_EQ(fAnswerer->Shown().size(), alerts);
    EXPECT_TRUE(fSaveAnswerer->fAsked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, QuitDuringModalTest,
    testing::Values(SCase{"the alert of a document that does not load", EModal::kDocumentAlert,
                          ERequest::kSignal},
                    SCase{"the alert of a document that does not load, by the desktop",
                          EModal::kDocumentAlert, ERequest::kDesktop},
                    SCase{"the name dialog", EModal::kNameDialog, ERequest::kSignal},
                    SCase{"the open dialog", EModal::kOpenDialog, ERequest::kSignal},
                    SCase{"the save dialog", EModal::kSaveDialog, ERequest::kSignal},
                    SCase{"the slot dialog", EModal::kSlotDialog, ERequest::kSignal},
                    SCase{"the save in synth dialog", EModal::kSaveInSynth, ERequest::kSignal},
                    SCase{"the bank download dialog", EModal::kDownload, ERequest::kSignal},
                    SCase{"the bank upload dialog", EModal::kUpload, ERequest::kDesktop},
                    SCase{"the log window over the bank download dialog", EModal::kLogOverDownload,
                          ERequest::kSignal},
                    SCase{"the bank download dialog while it sends", EModal::kRunningDownload,
                          ERequest::kSignal},
                    SCase{"the save question from Ctrl+Q", EModal::kSaveQuestion, ERequest::kSignal,
                          EAsker::kQuitKey, 1},
                    SCase{"the save question from Ctrl+W", EModal::kSaveQuestion, ERequest::kSignal,
                          EAsker::kCloseKey, 1},
                    SCase{"the save question from Close All", EModal::kSaveQuestion,
                          ERequest::kSignal, EAsker::kCloseAll, 1},
                    SCase{"the save question from Quit with two edited patches",
                          EModal::kSaveQuestion, ERequest::kSignal, EAsker::kQuitCommand, 2}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSBankTransferTest
