/*
 * Looks up a type id by scanning the table from the start; the first matching entry wins.
 */
#include "portable/Modules/ModuleCatalogue.h"

SModuleTypeEntry const* ModuleCatalogue::FindType(unsigned type)
{
    for (SModuleTypeEntry const& entry : Types())
        if (entry.type == type)
            return &entry;
    return nullptr;
}

SModuleInfo const* ModuleCatalogue::FindModuleInfo(unsigned type)
{
    SModuleTypeEntry const* entry = FindType(type);
    return entry ? entry->info : nullptr;
}
