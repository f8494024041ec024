#pragma once

#include "portable/Dialogs/CBankTransferDialog.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CFileSpec;
} // namespace NSVostrane

// The bank upload dialog (synth to disk): reads one flash bank of the synth
// into documents beside a bank list file the user names, and writes the
// list last. Choosing another bank or type renames a chosen list file to
// that bank's default name in its folder. Dialog layout 128: besides the
// shared items, 12 and 13 the performances and patches radio buttons; item
// 11 names the list file. Main thread only.
class CDialogPatchUpload : public CBankTransferDialog
{
public:
    static constexpr NSVostrane::s16 kDialogID = 128;
    static constexpr char kListExtension[] = ".vxpList";

    // The type starts as performances only when a slot focus exists and the
    // focused port's synth is in performance mode; the pop-up shows that
    // type's banks from the first set-up pass.
    explicit CDialogPatchUpload(TPortNumber port);
    ~CDialogPatchUpload() override;

    void HandleChangeRequests() override;
    void SetupState() override;

    // Names the list file to write (a save dialog); nothing while the port
    // is not active.
    void HandleBrowseForFolder();
    void StartUpload();
    void StopUpload() { StopTransfer(); }

    NSVostrane::CFileSpec const* GetListFile() const { return fListFile.get(); }

    // "PatchBank1" for the first patch bank, "PerfBank8" for the eighth
    // performance bank.
    static std::string GetDefaultName(EFlashFileType type, TBank bank);
    // The name the save dialog proposes for a chosen list file: its name
    // without a trailing ".vxpList".
    static std::string ProposedName(std::string const& fileName);

protected:
    void StartTransfer() override { StartUpload(); }
    bool HasTransferFile() const override { return fListFile != nullptr; }
    std::string TransferFileText() const override;
    void SetupOwnControls(bool, bool) override {}

private:
    std::unique_ptr<NSVostrane::CFileSpec> fListFile;
};
