/*
 * Forwards both forms of DoOpen to DoFolderChooserDialog; the application form ignores its
 * application and passes a null parent window, cast so that the pointer type is plain.
 */
#include "Vostrane/Core/filedialogs/CDirSelectDialog.h"

#include "Vostrane/Core/filedialogs/FolderChooserDialog.h"

namespace NSVostrane
{

bool CDirSelectDialog::DoOpen(CABCWindow* parent, const char* prompt,
                              std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start)
{
    return DoFolderChooserDialog(parent, prompt, chosenFolder, start);
}

bool CDirSelectDialog::DoOpen(CApplication*, const char* prompt,
                              std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start)
{
    return DoFolderChooserDialog(static_cast<CABCWindow*>(nullptr), prompt, chosenFolder, start);
}

} // namespace NSVostrane
