/*
 * Finds the running program's file by turning its executable path into a platform file spec and
 * wrapping that in a CFileSpec; a failure at either step throws XInternalError.
 */
#include "Vostrane/Core/CApplication.h"

#include "Vostrane/Core/Exceptions.h"
#include "platform/files/CSpecialFolders.h"

namespace NSVostrane
{

CFileSpec CApplication::GetFileSpecForCurrentApplication()
{
    std::string path;
    if (NSPlatform::CSpecialFolders::ExecutablePath(path) != NSPlatform::EFileResult::kOk)
        throw XInternalError();
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    if (!NSPlatform::IsValidLeafName(spec.fName))
        throw XInternalError();
    return CFileSpec(&spec);
}

} // namespace NSVostrane
