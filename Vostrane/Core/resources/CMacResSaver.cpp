/*
 * Restores the saved resource file only if it is still open, since it may be closed within the
 * scope.
 */
#include "Vostrane/Core/resources/CMacResSaver.h"

#include "platform/resources/CResourceManager.h"

namespace NSVostrane
{

CMacResSaver::CMacResSaver() : fSavedResFile(NSPlatform::CResourceManager::Current()) {}

CMacResSaver::~CMacResSaver()
{
    if (NSPlatform::CResourceManager::IsOpen(fSavedResFile))
        NSPlatform::CResourceManager::Use(fSavedResFile);
}

} // namespace NSVostrane
