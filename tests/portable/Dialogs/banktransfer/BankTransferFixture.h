#pragma once

// The bank transfer dialogs over the synth port of the simulated instrument,
// plugged in and synchronised by the editor's own port manager. A dialog is
// opened as the commands open it but not run in its own loop: the test
// drives the application's loop passes, pushes the dialog's buttons and
// picks its pop-up and radio buttons as a user would, and each push is
// handled by the application's set-up pass. File dialogs are answered by
// scripted keys; alerts are recorded with their buttons and closed.

#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CStringList.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "portable/Dialogs/CDialogPatchDownload.h"
#include "portable/Dialogs/CDialogPatchUpload.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Port/CFlashDumper.h"
#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"
#include "tests/support/CScriptedViewClick.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace NSBankTransferTest
{

using NSVostrane::s16;
using TPort = CPortManager::TPortNumber;

constexpr TPort kPort = CSimSynthRig::kPort;
// Radio positions.
constexpr s16 kPerformancesPos = 0;
constexpr s16 kPatchesPos = 1;

class BankTransferFixture : public NSEditorEndToEndTest::EditorEndToEndFixture
{
protected:
    void SetUp() override
    {
        EditorEndToEndFixture::SetUp();
        fAnswerer.emplace(*fSystem, fClock, 0, CAlertAnswerer::EButtons::kRecorded);
        BeforePlug();
        Plug();
        ASSERT_TRUE(Synchronised());
    }

    // What the instrument is like before the editor meets it: by default
    // in patch mode with its memory unprotected.
    virtual void BeforePlug()
    {
        fProtocol.fSettings.SetPerfMode(false);
        fProtocol.fSettings.EnableFileProtect(false);
    }

    CSimFlashMemory& Flash() { return fProtocol.fFlash; }
    // The test acts from the application's idle hook (inside a dialog's
    // own loop).
    bool fActingFromIdle = false;
    static CFlashDumper& Dumper() { return *CPortManager::gManager->GetFlashDumper(kPort); }
    static bool Running()
    {
        CFlashDumper const* dumper = CPortManager::gManager->GetFlashDumper(kPort);
        return dumper != nullptr && dumper->GetMode() != CFlashDumper::EMode::kIdle;
    }

    // ---- The dialogs
    // Made, adopted by the window list and shown centred, as the commands
    // do.
    template <class TDialog> TDialog& Open()
    {
        TDialog* dialog = NSVostrane::CABCWindow::Adopt(std::make_unique<TDialog>(kPort));
        dialog->PrimeAtCentre();
        return *dialog;
    }
    // The application's set-up pass: change requests, then states; a push
    // is handled there.
    void SetupPass() { fEditor->ForceSetup(); }
    void Push(NSVostrane::CPushButtonView& button)
    {
        ASSERT_TRUE(button.IsEnabled()) << "a disabled button cannot be pushed";
        button.Push(true);
        button.Push(false);
        SetupPass();
        // What the push opened (a file dialog, the log window) has closed:
        // the dialog in front again is active once the loop has run. From
        // the application's idle hook the loop runs on by itself.
        if (!fActingFromIdle)
            Pass();
    }
    void ChooseBank(CBankTransferDialog& dialog, s16 index)
    {
        dialog.GetBankPopup().RequestIndex(index);
        SetupPass();
    }
    void ChooseType(CBankTransferDialog& dialog, s16 pos)
    {
        dialog.GetTypeRadios().RequestChange(pos);
        SetupPass();
    }
    // Passes until the running transfer ends (bounded).
    bool TransferEnds()
    {
        return PassUntil([] { return !Running(); });
    }

    static std::string Text(NSVostrane::CStaticTextView const& view)
    {
        std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
        view.GetString(text.data());
        return text.data();
    }
    static std::string LeafOf(NSVostrane::CFileSpec const* file)
    {
        return file == nullptr ? std::string() : file->GetSpec().fName;
    }

    // ---- Documents, in the documents folder (where the file dialogs open)
    // or in a folder inside it.
    std::string DocumentPath(std::string const& folder, std::string const& name) const
    {
        std::filesystem::path path(fDocuments.Path());
        if (!folder.empty())
            path /= folder;
        std::filesystem::create_directories(path);
        return (path / name).string();
    }
    NSVostrane::CFileSpec Spec(std::string const& path) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
        return NSVostrane::CFileSpec(&spec);
    }
    // A patch document told apart by its text pad.
    void WritePatch(std::string const& folder, std::string const& name)
    {
        CPatchFileCurrent patch;
        patch.fTextpadData.SetText(name);
        CPatchFilePort().SaveFromEditor(Spec(DocumentPath(folder, name)), patch);
    }
    void WritePerformance(std::string const& folder, std::string const& name)
    {
        CPerformanceFileCurrent performance;
        performance.fPatch[0].fTextpadData.SetText(name);
        CPatchFilePort().SaveFromEditor(Spec(DocumentPath(folder, name)), performance);
    }
    // A bank dump list file naming the files from the first location on.
    void WriteList(std::string const& name, std::vector<std::string> const& files)
    {
        std::string text = std::string(CFlashDumper::kListFileHeader) + "\r\n";
        for (std::size_t i = 0; i < files.size(); ++i)
            text += "1:" + std::to_string(i + 1) + ": " + files[i] + "\r\n";
        CTempFolder::Write(DocumentPath("", name), text);
    }

    // ---- The user at the file dialogs
    // The open dialog or the folder chooser: the row of that name, chosen
    // by keys (Return confirms the selected row).
    void ChooseRow(std::string const& name) { ChooseInOpenDialogs(name); }
    // The folder chooser: the folder of that name selected in the list,
    // then a click on the confirming button (Return would enter it).
    void ChooseFolderRow(std::string const& name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                ++fDialogsShown;
                const int row = dialog.FindRow(name);
                EXPECT_GE(row, 0) << name << " is not listed in " << dialog.GetFolderPath();
                if (row < 0)
                {
                    ScriptKey(NSEditorMenuTest::kEscapeUsage, NSEditorMenuTest::kKeyStep);
                    return;
                }
                dialog.GetListView()->Select(row);
                NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock,
                                                          *dialog.GetConfirmButton());
            });
    }
    // Each file dialog fails as it shows.
    void FailingFileDialogs()
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this](NSVostrane::CFileDialogWindow& dialog)
            {
                ++fDialogsShown;
                // Gone before the failure leaves the dialog's run, while
                // what its end reports to still exists.
                NSVostrane::CABCWindow::Take(&dialog).reset();
                throw std::runtime_error("the file dialog failed");
            });
    }
    // Each file dialog is cancelled.
    void CancelFileDialogs()
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this](NSVostrane::CFileDialogWindow&)
            {
                ++fDialogsShown;
                ScriptKey(NSEditorMenuTest::kEscapeUsage, NSEditorMenuTest::kKeyStep);
            });
    }

    // ---- The instrument
    // The raw data the instrument received, as location and name.
    std::vector<std::pair<int, std::string>> Stored() const
    {
        std::vector<std::pair<int, std::string>> stored;
        for (CSimFlashMemory::SRawData const& data : fProtocol.fFlash.fReceived)
            stored.emplace_back(data.fEntry.fLocation.fValue, data.fName);
        return stored;
    }
};

} // namespace NSBankTransferTest
