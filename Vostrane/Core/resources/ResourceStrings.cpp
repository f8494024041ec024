/*
 * Splits a text id into its parts and asks the shared CStringManager for the text. The three
 * public getters differ only in the resource type they pass; the kind digit is split off but not
 * checked against it.
 */
#include "Vostrane/Core/resources/ResourceStrings.h"

#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

namespace
{

constexpr s32 kKindUnit = 100000000;

char* GetFromResource(const char* type, s32 id, char* buffer, s32 size)
{
    if (!CStringManager::gStringMgr)
        throw XBase();
    u8 kind = 0;
    u16 resourceId = 0;
    u16 entry = 0;
    SplitID(id, &kind, &resourceId, &entry);
    // Resource numbers above 32767 become negative ids in the cast: 40000 asks for resource
    // -25536.
    CStringManager::gStringMgr->GetString(type, static_cast<s16>(resourceId), entry, buffer, size);
    return buffer;
}

} // namespace

void SplitID(s32 id, u8* kind, u16* resourceId, u16* entry)
{
    // For example, 400128005 gives kind 4 and rest 128005, hence resource 128 and entry 5.
    const s32 k = id / kKindUnit;
    const s32 rest = id - k * kKindUnit;
    *kind = static_cast<u8>(k);
    *resourceId = static_cast<u16>(rest / 1000);
    *entry = static_cast<u16>(rest - (rest / 1000) * 1000);
}

char* GetMaxedResourceString(s32 id, char* buffer, s32 size)
{
    return GetFromResource("VSTR", id, buffer, size);
}

char* GetAlertString(s32 id, char* buffer, s32 size)
{
    return GetFromResource("VALR", id, buffer, size);
}

char* GetMenuScriptString(s32 id, char* buffer, s32 size)
{
    return GetFromResource("VMNU", id, buffer, size);
}

} // namespace NSVostrane
