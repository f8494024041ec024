/*
 * Answers texts from a cache of parsed string resources. GetString searches the cache and on a
 * miss lets LoadResource build a CStringResource, which reads and parses itself in its
 * constructor. DoesExist passes the cache by and opens the application's file on each call.
 */
#include "Vostrane/Core/resources/CStringManager.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/resources/CStringResource.h"

namespace NSVostrane
{

std::unique_ptr<CStringManager> CStringManager::gStringMgr;

CStringManager::CStringManager() = default;

CStringManager::~CStringManager()
{
    Flush();
}

void CStringManager::GetString(const char* type, s16 id, u16 entry, char* buffer, s32 size)
{
    CStringResource* resource = FindStringResource(type, id);
    if (resource == nullptr)
        resource = LoadResource(type, id);
    resource->GetString(entry, buffer, size);
}

CStringResource* CStringManager::FindStringResource(const char* type, s16 id) const
{
    for (const auto& resource : fResources)
        if (resource->Identify(type, id))
            return resource.get();
    return nullptr;
}

CStringResource* CStringManager::LoadResource(const char* type, s16 id)
{
    auto resource = std::make_unique<CStringResource>(type, id);
    // Reached only when the constructor succeeded, so a failure leaves the list unchanged. No
    // check for a duplicate is made here: GetString looks first. The returned pointer survives
    // growth of the vector, since only the owning pointers move, but not Flush.
    fResources.push_back(std::move(resource));
    return fResources.back().get();
}

void CStringManager::Flush()
{
    fResources.clear();
}

bool CStringManager::DoesExist(const char* type, s16 id)
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    const CFileSpec own = application != nullptr ? application->GetFileSpec()
                                                 : CApplication::GetFileSpecForCurrentApplication();
    COpenResourceFile file(&own);
    return file.DoesExist(type, id);
}

} // namespace NSVostrane
