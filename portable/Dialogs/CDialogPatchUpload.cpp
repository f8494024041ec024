/*
 * Reads a flash bank into files on disk through the port's CFlashDumper, with fListFile naming the
 * list to write. HandleChangeRequests takes bank and type changes first, then browsing, then the
 * common buttons. The save dialog sets fListFile, a later change of bank or type renames it, and
 * StartUpload passes it on with the current type and bank. GetDefaultName and ProposedName are
 * pure text helpers shared by those steps.
 */
#include "portable/Dialogs/CDialogPatchUpload.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "gui/Utils.h"
#include "portable/File/DocumentTypes.h"
#include "portable/Port/CFlashDumper.h"

#include <cstring>

using NSVostrane::s16;

namespace
{

constexpr s16 kPerformancesItem = 12;
constexpr s16 kPatchesItem = 13;

} // namespace

CDialogPatchUpload::CDialogPatchUpload(TPortNumber port)
    : CBankTransferDialog(
          port, {kDialogID, "Bank Upload From ", "Bank Upload", kPerformancesItem, kPatchesItem})
{
    CPortManager const* ports = CPortManager::gManager;
    // The slot focus is tested before the synth is asked for its mode; without a manager or a
    // focus the starting type is left as it is.
    if (ports != nullptr && ports->DoesSlotFocusExist() && IsFocusedSynthInPerformanceMode())
        ChangeType(EFlashFileType::kPerformance);
    SetMenuChanged();
    GetStartButton().AddToEndOfTabOrder();
    GetStopButton().AddToEndOfTabOrder();
}

CDialogPatchUpload::~CDialogPatchUpload() = default;

std::string CDialogPatchUpload::GetDefaultName(EFlashFileType type, TBank bank)
{
    const char* kind = "Patch";
    switch (type)
    {
    case EFlashFileType::kPatch:
        break;
    case EFlashFileType::kPerformance:
        kind = "Perf";
        break;
    }
    // Bank values count from 0 and names from 1: a patch bank with value 2 gives "PatchBank3".
    return std::string(kind) + "Bank" + Utils::IntToStr(bank.fValue + 1);
}

std::string CDialogPatchUpload::ProposedName(std::string const& fileName)
{
    const std::size_t length = std::strlen(kListExtension);
    // The length test must come first, or the unsigned subtraction would wrap for short names.
    // "Live.vxpList" has 12 characters and the extension 8, so the comparison starts at 4 and
    // "Live" is left. Case matters, and only one extension is removed.
    if (fileName.size() >= length &&
        fileName.compare(fileName.size() - length, length, kListExtension) == 0)
        return fileName.substr(0, fileName.size() - length);
    return fileName;
}

void CDialogPatchUpload::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    // The request call stands on the left of the && so that it runs even when no list file is
    // chosen; swapped, bank and type changes would be ignored until then. The rename replaces a
    // name the user typed.
    if (HandleBankAndTypeRequests() && fListFile != nullptr)
    {
        const std::string name = GetDefaultName(GetFileType(), GetBank()) + kListExtension;
        fListFile->SetFileNameWithExtension(name.c_str());
    }
    if (GetBrowseButton().IsActionRequested())
        HandleBrowseForFolder();
    HandleCommonButtons();
}

void CDialogPatchUpload::HandleBrowseForFolder()
{
    if (ActiveDumper() == nullptr)
        return;
    ResetResultAndClearLog();
    Browsing(
        [this]
        {
            // The default name is proposed only the first time. Once a list file is chosen, its
            // own name and folder are the starting point.
            std::string proposed = GetDefaultName(GetFileType(), GetBank());
            std::unique_ptr<NSVostrane::CDirSpec> start;
            if (fListFile != nullptr)
            {
                // One more than the longest name, for the terminating zero.
                char name[NSVostrane::CFileSpec::kMaxNameLength + 1] = {};
                fListFile->GetFileNameWithExtension(name);
                proposed = ProposedName(name);
                start = NSVostrane::CDirSpec::NewParentDirForFile(fListFile.get());
            }
            std::unique_ptr<NSVostrane::CFileSpec> chosen;
            // Cancelling the save dialog leaves fListFile as it was.
            if (NSVostrane::CSaveFileDialog::DoSaveDialogOneFileType(
                    this, "Bank File", proposed.c_str(), kPatchListFileType, &chosen,
                    start.get()) &&
                chosen != nullptr)
                fListFile = std::move(chosen);
        });
}

void CDialogPatchUpload::StartUpload()
{
    CFlashDumper* dumper = ActiveDumper();
    if (dumper == nullptr || fListFile == nullptr)
        return;
    dumper->GetListFromFlash(*fListFile, GetFileType(), GetBank(), &GetLog());
}

std::string CDialogPatchUpload::TransferFileText() const
{
    return fListFile == nullptr ? std::string() : FriendlyName(*fListFile);
}

void CDialogPatchUpload::SetupState()
{
    SetupCommonState();
    CModalDialog::SetupState();
}
