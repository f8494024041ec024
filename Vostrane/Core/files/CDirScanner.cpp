/*
 * Steps through a folder by index alone, asking for a fresh listing each time, so items added or
 * removed meanwhile shift the positions.
 */
#include "Vostrane/Core/files/CDirScanner.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileInfo.h"

namespace NSVostrane
{

CDirScanner::CDirScanner(CDirSpec* folder) : fDirSpec(folder) {}

std::unique_ptr<CFileInfo> CDirScanner::CreateFileInfoAndStepToNext()
{
    std::unique_ptr<CFileInfo> info;
    if (fDirSpec->MacGetFileInfoByIndex(fIndex, &info))
        ++fIndex;
    return info;
}

} // namespace NSVostrane
