#pragma once

#include <memory>

// The folder chooser by another name: DoOpen is DoFolderChooserDialog.
namespace NSVostrane
{

class CABCWindow;
class CApplication;
class CDirSpec;

class CDirSelectDialog
{
public:
    static bool DoOpen(CABCWindow* parent, const char* prompt,
                       std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start);
    static bool DoOpen(CApplication* application, const char* prompt,
                       std::unique_ptr<CDirSpec>* chosenFolder, const CDirSpec* start);
};

} // namespace NSVostrane
