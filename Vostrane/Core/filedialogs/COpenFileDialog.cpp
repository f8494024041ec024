/*
 * Runs an open dialog for one file and hands back the file and the kind found for its type code.
 * The work is in the CABCWindow version of DoOpenDialogSomeFileTypes: the CApplication versions
 * pass a null window, and the single-kind ones wrap their kind in a list. The window itself has no
 * effect on the dialog. False means that no file was chosen, and the results are then null.
 */
#include "Vostrane/Core/filedialogs/COpenFileDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CNavOpenDialogParams.h"
#include "Vostrane/Core/filedialogs/FileDialogHelpers.h"
#include "Vostrane/Core/filedialogs/NavCallbacks.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"

namespace NSVostrane
{

bool COpenFileDialog::DoOpenDialogSomeFileTypes(CABCWindow*, const char* prompt,
                                                const CUserFileTypeList& kinds,
                                                std::unique_ptr<CFileType>* chosenKind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    // Cleared first, so that a cancelled or failing dialog leaves no result of an earlier call.
    chosenKind->reset();
    chosenFile->reset();

    CFileDialogWindow::SSetup setup;
    setup.fKind = CFileDialogWindow::EKind::kGetFile;
    // Takes the preview and multiple-file bits out of the defaults and sets kNoTypePopup; the
    // other default bits stay as they are.
    setup.fOptionFlags =
        (kFileDialogDefaultOptionFlags &
         ~(CFileDialogWindow::kAllowPreviews | CFileDialogWindow::kAllowMultipleFiles)) |
        CFileDialogWindow::kNoTypePopup;
    // The caller's prompt titles the window and heads the list.
    if (prompt != nullptr)
    {
        setup.fWindowTitle = prompt;
        setup.fMessage = prompt;
    }
    // Lives on this stack frame while the callbacks reach it through fUserData, so the dialog must
    // finish before the return.
    CNavOpenDialogParams params(&kinds, preview);
    setup.fEventProc = MyEventProc;
    setup.fFilterProc = MyFilterProc;
    setup.fUserData = &params;
    NSPlatform::SFileSpec spec;
    if (!RunFileDialogForOne(&setup, start, &spec))
        return false;
    // Both results are built in locals and handed over only when nothing more can throw. If the
    // file vanishes after the choice, the exception leaves the caller's pointers null, not a file
    // without its kind.
    auto file = std::make_unique<CFileSpec>(&spec);
    // The file's type code (XFileNotFound, an XBase, when it went meanwhile).
    std::unique_ptr<CFileType> kind = kinds.FindMacFileType(file->GetFileType().MacGet());
    *chosenFile = std::move(file);
    *chosenKind = std::move(kind);
    return true;
}

bool COpenFileDialog::DoOpenDialogSomeFileTypes(CApplication*, const char* prompt,
                                                const CUserFileTypeList& kinds,
                                                std::unique_ptr<CFileType>* chosenKind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    // The cast picks the window overload; a bare nullptr would fit both and be ambiguous.
    return DoOpenDialogSomeFileTypes(static_cast<CABCWindow*>(nullptr), prompt, kinds, chosenKind,
                                     chosenFile, start, preview);
}

bool COpenFileDialog::DoOpenDialogOneFilterType(CABCWindow* parent, const char* prompt,
                                                const CFileType& kind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    // Must live until the dialog has returned, as the params only point to the list.
    CUserFileTypeList kinds;
    kinds.AddFileType(&kind);
    // Takes the kind that the called version insists on delivering; it is dropped, since the
    // caller named the only one.
    std::unique_ptr<CFileType> chosenKind;
    return DoOpenDialogSomeFileTypes(parent, prompt, kinds, &chosenKind, chosenFile, start,
                                     preview);
}

bool COpenFileDialog::DoOpenDialogOneFilterType(CApplication*, const char* prompt,
                                                const CFileType& kind,
                                                std::unique_ptr<CFileSpec>* chosenFile,
                                                const CDirSpec* start,
                                                CNavDialogParams::TPreviewFunction preview)
{
    return DoOpenDialogOneFilterType(static_cast<CABCWindow*>(nullptr), prompt, kind, chosenFile,
                                     start, preview);
}

} // namespace NSVostrane
