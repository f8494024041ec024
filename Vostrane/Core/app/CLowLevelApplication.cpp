#include "Vostrane/Core/app/CLowLevelApplication.h"

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "platform/resources/CResourceManager.h"

#include <cstring>

namespace NSVostrane
{

CLowLevelApplication* CLowLevelApplication::gCurrent = nullptr;

CLowLevelApplication::CLowLevelApplication(const char* name, const CFileSpec& file)
    : fFileSpec(file)
{
    gCurrent = this;
    std::strncpy(fName, name != nullptr ? name : "", kMaxNameLength);
    fResources = std::make_unique<COpenResourceFile>(NSPlatform::CResourceManager::Current());
    fVersion = fResources->GetVostraneFileVersion();
    constexpr s16 kBundleId = 128;
    if (NSPlatform::CResourceManager::IsOpen(fResources->MacGetRefNum()) &&
        fResources->DoesExist("BNDL", kBundleId))
    {
        u8 code[5] = {};
        s32 count = 0;
        fResources->Read("BNDL", kBundleId, code, &count, 4);
        if (count == 4)
            fMacCreator.Set(reinterpret_cast<const char*>(code));
    }
}

CLowLevelApplication::~CLowLevelApplication()
{
    if (gCurrent == this)
        gCurrent = nullptr;
}

CLowLevelApplication* CLowLevelApplication::Get()
{
    return gCurrent;
}

CFileSpec CLowLevelApplication::GetFileSpec() const
{
    return fFileSpec;
}

COpenResourceFile* CLowLevelApplication::GetResourceFile() const
{
    return fResources.get();
}

s16 CLowLevelApplication::MacGetResourceRefNum() const
{
    return fResources->MacGetRefNum();
}

CVostraneFileVersion CLowLevelApplication::GetVersion() const
{
    return fVersion;
}

} // namespace NSVostrane
