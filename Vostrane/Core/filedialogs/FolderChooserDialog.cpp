/*
 * Lets the user pick one folder by running the shared file dialog in its folder mode and wrapping
 * the answer in a CDirSpec. The application form forwards to the window form, which does the work.
 */
#include "Vostrane/Core/filedialogs/FolderChooserDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CNavDialogParams.h"
#include "Vostrane/Core/filedialogs/FileDialogHelpers.h"
#include "Vostrane/Core/filedialogs/NavCallbacks.h"
#include "Vostrane/Core/files/CDirSpec.h"

namespace NSVostrane
{

bool DoFolderChooserDialog(CABCWindow*, const char* prompt, std::unique_ptr<CDirSpec>* chosenFolder,
                           const CDirSpec*)
{
    // Emptied first, so a cancel or an exception leaves the caller with null.
    chosenFolder->reset();
    CNavDialogParams params;
    CFileDialogWindow::SSetup setup;
    setup.fKind = CFileDialogWindow::EKind::kChooseFolder;
    setup.fOptionFlags = kFileDialogDefaultOptionFlags;
    // The caller's prompt titles the window and heads the list.
    if (prompt != nullptr)
    {
        setup.fWindowTitle = prompt;
        setup.fMessage = prompt;
    }
    setup.fEventProc = MyEventProc;
    // MyEventProc casts this back to CNavDialogParams*; params is a local and outlives the dialog,
    // which runs to its end inside RunFileDialogForOne.
    setup.fUserData = &params;

    // The chooser opens where the dialogs showed last.
    NSPlatform::SFileSpec spec;
    // False covers both a cancel and a reply without a valid record; other failures leave as
    // XBase.
    if (!RunFileDialogForOne(&setup, nullptr, &spec))
        return false;
    *chosenFolder = std::make_unique<CDirSpec>(&spec);
    return true;
}

bool DoFolderChooserDialog(CApplication*, const char* prompt,
                           std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start)
{
    return DoFolderChooserDialog(static_cast<CABCWindow*>(nullptr), prompt, chosenFolder, start);
}

} // namespace NSVostrane
