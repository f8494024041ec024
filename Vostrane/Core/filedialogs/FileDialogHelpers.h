#pragma once

#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "platform/files/SFileSpec.h"

// What the open, save and folder dialogs share around CFileDialogWindow.
namespace NSVostrane
{

class CDirSpec;

// The option flags each dialog starts from before adding or removing its own.
inline constexpr u32 kFileDialogDefaultOptionFlags = CFileDialogWindow::kDontAddTranslateItems |
                                                     CFileDialogWindow::kAllowPreviews |
                                                     CFileDialogWindow::kAllowMultipleFiles;

// Titles the dialog with the application's name (when there is an
// application) and starts it in `start` (null: the folder the dialogs showed
// last), runs it, and answers true with the first chosen item in *chosen
// when the user confirmed; false when the user cancelled or the reply holds
// no valid item. XBase for any other result of the dialog. Main thread only.
bool RunFileDialogForOne(CFileDialogWindow::SSetup* setup, const CDirSpec* start,
                         NSPlatform::SFileSpec* chosen);

} // namespace NSVostrane
