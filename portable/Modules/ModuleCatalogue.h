#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/SCategoryInfo.h"
#include "portable/Modules/SModuleTypeEntry.h"

#include <span>

// The static catalogue tables: the toolbar categories in registration order
// and every module type in registration order (toolbar types by category and
// position, then the name bar's place in "In/Out", then the patch-settings
// types). The tables are generated from the catalogue data at build time and
// live for the whole program.
namespace ModuleCatalogue
{
std::span<SCategoryInfo const> Categories();
std::span<SModuleTypeEntry const> Types();
// The entry of a type id, or null when the catalogue has no such type.
SModuleTypeEntry const* FindType(unsigned type);
// The record of a type id, or null (no such type, or the name bar).
SModuleInfo const* FindModuleInfo(unsigned type);
} // namespace ModuleCatalogue
