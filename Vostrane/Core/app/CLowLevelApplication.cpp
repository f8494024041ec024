/*
 * Keeps the one current application object and what it learns at startup from the resource file:
 * the version and the creator code. The constructor publishes the object and fills these fields,
 * and the getters then hand them out unchanged. The static queries need no object; they ask the
 * platform layer for a feature word and unpack it.
 */
#include "Vostrane/Core/app/CLowLevelApplication.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/process/CSystemFeatures.h"
#include "platform/resources/CResourceManager.h"

#include <optional>

#include <cstring>

namespace NSVostrane
{

CLowLevelApplication* CLowLevelApplication::gCurrent = nullptr;

CLowLevelApplication::CLowLevelApplication(const char* name, const CFileSpec& file)
    : fFileSpec(file)
{
    gCurrent = this;
    // Copies at most 65 characters; the last byte of the zeroed array is never written, so a cut
    // name still ends properly.
    std::strncpy(fName, name != nullptr ? name : "", kMaxNameLength);
    fResources = std::make_unique<COpenResourceFile>(NSPlatform::CResourceManager::Current());
    fVersion = fResources->GetVostraneFileVersion();
    constexpr s16 kBundleId = 128;
    if (NSPlatform::CResourceManager::IsOpen(fResources->MacGetRefNum()) &&
        fResources->DoesExist("BNDL", kBundleId))
    {
        // The fifth byte stays zero and ends the four-byte code as a string.
        u8 code[5] = {};
        s32 count = 0;
        fResources->Read("BNDL", kBundleId, code, &count, 4);
        // A shorter resource leaves the creator at its default.
        if (count == 4)
            fMacCreator.Set(reinterpret_cast<const char*>(code));
    }
}

CLowLevelApplication::~CLowLevelApplication()
{
    // An older object that dies after a newer one was made must not clear the newer one's
    // registration.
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

std::unique_ptr<CDirSpec> CLowLevelApplication::GetStartDirectory() const
{
    return CDirSpec::NewParentDirForFile(&fFileSpec);
}

namespace
{

using EFeature = NSPlatform::CSystemFeatures::EFeature;

// An empty answer means the feature is not reported, which differs from a reported zero.
std::optional<u32> AskSystem(EFeature feature)
{
    return NSPlatform::CSystemFeatures::Current().Query(feature);
}

} // namespace

CVersion CLowLevelApplication::GetSystemVersion()
{
    const std::optional<u32> word = AskSystem(EFeature::kSystemVersion);
    if (!word)
        throw XInternalError();
    return CVersion(static_cast<u16>(*word));
}

bool CLowLevelApplication::MacGetOpenTransportVersion(CVersion* version)
{
    const std::optional<u32> attributes = AskSystem(EFeature::kOpenTransportAttributes);
    if (!attributes || (*attributes & 1) == 0)
        return false;
    const std::optional<u32> packed = AskSystem(EFeature::kOpenTransportVersion);
    if (!packed)
        return false;
    // The word holds four bytes, highest first: 0x02608000 gives 0x02, 0x60, 0x80 and 0x00.
    NumVersion record;
    record.majorRev = static_cast<u8>(*packed >> 24);
    record.minorAndBugRev = static_cast<u8>(*packed >> 16);
    record.stage = static_cast<u8>(*packed >> 8);
    record.nonRelRev = static_cast<u8>(*packed);
    *version = CVersion(record);
    return true;
}

bool CLowLevelApplication::MacGetAppearanceSDKVersion(CVersion* version)
{
    if (!AskSystem(EFeature::kAppearanceAttributes))
        return false;
    const std::optional<u32> word = AskSystem(EFeature::kAppearanceVersion);
    *version = word ? CVersion(static_cast<u16>(*word)) : CVersion(1, 0, 0);
    return true;
}

} // namespace NSVostrane
