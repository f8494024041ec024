#pragma once

#include "portable/Dialogs/CBankTransferDialog.h"

#include <memory>

namespace NSVostrane
{
class CDirSpec;
class CFileSpec;
} // namespace NSVostrane

// The bank download dialog (disk to synth): sends the documents a bank list
// file names, or every document of a chosen folder in alphabetic order,
// into one flash bank of the synth, erasing what the bank held. A list
// file's first document tells the type; with a folder the user picks it.
// At most one of list file and folder is the source. Dialog layout 129:
// besides the shared items, 12 the erase warning, 13 the source label, 14
// choose a folder, 15 and 16 the performances and patches radio buttons;
// item 11 chooses a list file. Main thread only.
class CDialogPatchDownload : public CBankTransferDialog
{
public:
    static constexpr NSVostrane::s16 kDialogID = 129;

    // The type starts as performances when the focused port's synth is in
    // performance mode; the pop-up shows that type's banks at once.
    explicit CDialogPatchDownload(TPortNumber port);
    ~CDialogPatchDownload() override;

    void HandleChangeRequests() override;
    void SetupState() override;

    // Each does nothing while the port is not active.
    void HandleBrowseForFile();
    void HandleBrowseForFolder();
    void StartDownload();
    void StopDownload() { StopTransfer(); }

    NSVostrane::CFileSpec const* GetListFile() const { return fListFile.get(); }
    NSVostrane::CDirSpec const* GetFolder() const { return fFolder.get(); }
    NSVostrane::CPushButtonView& GetBrowseFolderButton() const { return *fBrowseFolder; }
    NSVostrane::CStaticTextView& GetWarningText() const { return *fWarning; }

protected:
    void StartTransfer() override { StartDownload(); }
    bool HasTransferFile() const override;
    std::string TransferFileText() const override;
    void SetupOwnControls(bool active, bool running) override;

private:
    std::unique_ptr<NSVostrane::CPushButtonView> fBrowseFolder;
    std::unique_ptr<NSVostrane::CStaticTextView> fWarning;
    std::unique_ptr<NSVostrane::CStaticTextView> fSourceLabel;
    std::unique_ptr<NSVostrane::CFileSpec> fListFile;
    std::unique_ptr<NSVostrane::CDirSpec> fFolder;
};
