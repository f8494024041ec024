#pragma once

#include <memory>

// The folder chooser: the user picks a folder (the one selected in the list,
// or else the one shown). True when the user chose one, handed out to the
// caller; false when the user cancelled (the out-argument then stays null).
// XBase when the dialog cannot run or its answer cannot be read. It starts
// where the dialogs were last, whatever start folder is given; the parent
// window and the application are not used. The prompt (Mac Roman) titles the
// window and is shown above the list; without one the window bears the
// program's name. Main thread only.
namespace NSVostrane
{

class CABCWindow;
class CApplication;
class CDirSpec;

bool DoFolderChooserDialog(CABCWindow* parent, const char* prompt,
                           std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start);
bool DoFolderChooserDialog(CApplication* application, const char* prompt,
                           std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start);

} // namespace NSVostrane
