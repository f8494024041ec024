#pragma once

#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CWorkspaceNavigator.h"

#include <string>

// One row of the disk list: a volume, a folder or a file, named by its
// entry.
class CHDViewItem : public CABCLVItem
{
public:
    CHDViewItem(std::string caption, bool isFolder, CWorkspaceNavigator::CWNSpec spec)
        : CABCLVItem(std::move(caption)), fIsFolder(isFolder), fSpec(std::move(spec))
    {
    }

    // Volumes count as folders.
    bool IsFolder() const { return fIsFolder; }
    const CWorkspaceNavigator::CWNSpec& GetSpec() const { return fSpec; }

private:
    bool fIsFolder;
    CWorkspaceNavigator::CWNSpec fSpec;
};
