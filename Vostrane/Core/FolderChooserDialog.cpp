/*
 * Runs the platform's folder chooser modally and turns the chosen folder into a CDirSpec for the
 * caller. Both overloads share one implementation, which ignores its window and start folder
 * arguments. The result is true only when a folder was stored. A cancel or a reply without a valid
 * record gives false, and other errors throw XBase.
 */
#include "Vostrane/Core/FolderChooserDialog.h"

#include "Vostrane/Core/CAEDescList.h"
#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CDirSpec.h"
#include "Vostrane/Core/CFileDialogWindow.h"
#include "Vostrane/Core/CNavDialogParams.h"
#include "Vostrane/Core/Exceptions.h"
#include "Vostrane/Core/NavCallbacks.h"

namespace NSVostrane
{

bool DoFolderChooserDialog(CABCWindow*, const char* prompt, std::unique_ptr<CDirSpec>* chosenFolder,
                           const CDirSpec*)
{
    // Cleared before anything can fail, so on a false return or an XBase the caller holds null and
    // not an earlier folder.
    chosenFolder->reset();
    CNavDialogParams params;
    CFileDialogWindow::SSetup setup;
    setup.fKind = CFileDialogWindow::EKind::kChooseFolder;
    setup.fOptionFlags = CFileDialogWindow::kDontAddTranslateItems |
                         CFileDialogWindow::kAllowPreviews | CFileDialogWindow::kAllowMultipleFiles;
    if (const CLowLevelApplication* app = CLowLevelApplication::Get())
        setup.fClientName = app->GetName();
    if (prompt != nullptr)
        setup.fMessage = prompt;
    setup.fEventProc = MyEventProc;
    setup.fUserData = &params;

    CFileDialogWindow::SReply reply;
    const s16 result = CFileDialogWindow::Run(setup, &reply);
    if (result == CFileDialogWindow::kUserCanceledErr)
        return false;
    if (result != CFileDialogWindow::kNoErr)
        throw XBase();
    if (!reply.fValidRecord)
        return false;
    NSPlatform::SFileSpec spec;
    // Index 0 is the first item of the selection; further items are not read.
    CAEDescList(&reply.fSelection, false).GetIndexAsFileSpec(0, spec);
    *chosenFolder = std::make_unique<CDirSpec>(&spec);
    return true;
}

bool DoFolderChooserDialog(CApplication*, const char* prompt,
                           std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start)
{
    // The cast selects the window overload; a bare nullptr would fit both overloads and be
    // ambiguous.
    return DoFolderChooserDialog(static_cast<CABCWindow*>(nullptr), prompt, chosenFolder, start);
}

} // namespace NSVostrane
