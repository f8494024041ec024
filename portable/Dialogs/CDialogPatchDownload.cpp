/*
 * Lets the user pick a list file or a folder and hands it to the port's CFlashDumper for the
 * chosen type and bank. HandleChangeRequests turns pushed buttons into calls. The two browse
 * handlers leave their result in fListFile or fFolder, clearing the other, and StartDownload sends
 * whichever is set. Bank, type, log and the start and stop buttons come from CBankTransferDialog,
 * which asks this class for its source through HasTransferFile and TransferFileText. The dumper is
 * fetched anew for each action, because the port can go away while the dialog is open.
 */
#include "portable/Dialogs/CDialogPatchDownload.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/FolderChooserDialog.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Port/CFlashDumper.h"

using NSVostrane::s16;

namespace
{

constexpr s16 kWarningItem = 12;
constexpr s16 kSourceLabelItem = 13;
constexpr s16 kBrowseFolderItem = 14;
constexpr s16 kPerformancesItem = 15;
constexpr s16 kPatchesItem = 16;

constexpr char kInvalidList[] = "[STOP]Invalid bank dump file![OK]";

} // namespace

CDialogPatchDownload::CDialogPatchDownload(TPortNumber port)
    : CBankTransferDialog(
          port, {kDialogID, "Bank Download To ", "Bank Download", kPerformancesItem, kPatchesItem})
{
    NSVostrane::CGroupView* root = &GetBackground();
    fBrowseFolder =
        std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kBrowseFolderItem));
    fWarning = std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kWarningItem));
    fSourceLabel =
        std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kSourceLabelItem));

    // The type is settled before ConnectMenuOfType, so the menu is connected for the type the
    // dialog really starts with.
    if (IsFocusedSynthInPerformanceMode())
        ChangeType(EFlashFileType::kPerformance);
    ConnectMenuOfType();
    fBrowseFolder->AddToEndOfTabOrder();
    GetStartButton().AddToEndOfTabOrder();
    GetStopButton().AddToEndOfTabOrder();
}

CDialogPatchDownload::~CDialogPatchDownload() = default;

void CDialogPatchDownload::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    // Bank and type requests come before the browse buttons, so a browse in the same pass starts
    // from the new choice.
    HandleBankAndTypeRequests();
    if (GetBrowseButton().IsActionRequested())
        HandleBrowseForFile();
    if (fBrowseFolder->IsActionRequested())
        HandleBrowseForFolder();
    HandleCommonButtons();
}

void CDialogPatchDownload::HandleBrowseForFile()
{
    if (ActiveDumper() == nullptr)
        return;
    ResetResultAndClearLog();
    Browsing(
        [this]
        {
            // The choice stays in a local until the list has been accepted. Cancelling, losing the
            // port or picking an invalid list therefore keeps the earlier source and type, though
            // the result and log are already cleared.
            std::unique_ptr<NSVostrane::CFileSpec> chosen;
            if (!NSVostrane::COpenFileDialog::DoOpenDialogOneFilterType(
                    this, "Bank Dump File", kPatchListFileType, &chosen, nullptr, nullptr) ||
                chosen == nullptr)
                return;
            // The port may have gone while the dialog ran.
            CFlashDumper* dumper = ActiveDumper();
            if (dumper == nullptr)
                return;
            // This starting value is only a placeholder: it reaches ChangeType only when
            // QueryFileFormat has returned true.
            EFlashFileType type = EFlashFileType::kPatch;
            bool known = false;
            try
            {
                known = dumper->QueryFileFormat(*chosen, &type);
            }
            catch (XFileBase const&)
            {
                // A list without a first document cannot be told either.
                known = false;
            }
            if (!known)
            {
                NSVostrane::CAlertBox::DoDefaultAlert(kInvalidList);
                return;
            }
            ChangeType(type);
            ConnectMenuOfType();
            // The folder is dropped as the list file is taken, which keeps at most one source set.
            fFolder.reset();
            fListFile = std::move(chosen);
        });
}

void CDialogPatchDownload::HandleBrowseForFolder()
{
    if (ActiveDumper() == nullptr)
        return;
    ResetResultAndClearLog();
    Browsing(
        [this]
        {
            // The earlier folder, or null when there is none, is passed to the chooser. The type
            // is left alone here, since a folder does not tell it; SetupOwnControls opens the type
            // radio buttons instead.
            std::unique_ptr<NSVostrane::CDirSpec> chosen;
            if (!NSVostrane::DoFolderChooserDialog(this, "Folder", &chosen, fFolder.get()) ||
                chosen == nullptr)
                return;
            fListFile.reset();
            fFolder = std::move(chosen);
        });
}

void CDialogPatchDownload::StartDownload()
{
    CFlashDumper* dumper = ActiveDumper();
    if (dumper == nullptr)
        return;
    // With neither source set this does nothing. The type passed along is the one the list file
    // gave or, for a folder, the one selected in the dialog.
    if (fListFile != nullptr)
        dumper->SendListToFlash(*fListFile, GetFileType(), GetBank(), &GetLog());
    else if (fFolder != nullptr)
        dumper->SendDirToFlash(*fFolder, GetFileType(), GetBank(), &GetLog());
}

bool CDialogPatchDownload::HasTransferFile() const
{
    return fListFile != nullptr || fFolder != nullptr;
}

std::string CDialogPatchDownload::TransferFileText() const
{
    if (fListFile != nullptr)
        return FriendlyName(*fListFile);
    if (fFolder == nullptr)
        return {};
    // A folder is described by the order of sending, not by its name, so the text changes with the
    // selected type.
    switch (GetFileType())
    {
    case EFlashFileType::kPatch:
        return "Patches in alphabetic order.";
    case EFlashFileType::kPerformance:
        return "Performances in alphabetic order.";
    }
    return {};
}

void CDialogPatchDownload::SetupOwnControls(bool active, bool running)
{
    fBrowseFolder->SetEnabled(active && !running);
    // Only a folder leaves the type open. With a list file, or with no source yet, the radio
    // buttons stay disabled.
    GetTypeRadios().SetEnabled(active && fFolder != nullptr);
    // For an inactive port the warning keeps its last text; only the enabled states above are
    // updated.
    if (!active)
        return;
    if (running)
    {
        // The warning speaks of what a start would do, so it is emptied while a transfer runs and
        // set again by the first pass after it.
        fWarning->SetString("");
        return;
    }
    switch (GetFileType())
    {
    case EFlashFileType::kPatch:
        fWarning->SetString("WARNING! All patches in the bank will be erased.");
        return;
    case EFlashFileType::kPerformance:
        fWarning->SetString("WARNING! All performances in the bank will be erased.");
        return;
    }
}

void CDialogPatchDownload::SetupState()
{
    SetupCommonState();
    CModalDialog::SetupState();
}
