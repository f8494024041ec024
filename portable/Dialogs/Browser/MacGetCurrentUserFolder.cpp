/*
 * Asks the platform layer for the home folder's path and turns it into a navigator entry, throwing
 * on failure.
 */
#include "portable/Dialogs/Browser/MacGetCurrentUserFolder.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CSpecialFolders.h"

CWorkspaceNavigator::CWNSpec MacGetCurrentUserFolder()
{
    std::string home;
    if (NSPlatform::CSpecialFolders::HomeFolder(home) != NSPlatform::EFileResult::kOk)
        throw NSVostrane::XFile();
    return NSPlatform::FileSpecFromPath(home);
}
