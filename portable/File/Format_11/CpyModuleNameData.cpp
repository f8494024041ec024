/*
 * Copies module names unchanged, skipping those whose module is of a removed type; the context
 * from the list's head is kept because a name carries only a module id.
 */
#include "portable/File/Format_11/CpyModuleNameData.h"

#include "portable/File/Format_11/CStreamFilter.h"

namespace Format_11
{
void CStreamParser::CpyModuleNameData::RdContext(NSFile_V7::EContext context)
{
    fContext = context;
    fWriter.WrContext(context);
}

void CStreamParser::CpyModuleNameData::RdName(std::uint8_t moduleId, std::string_view name)
{
    const std::uint8_t type = fFilter->GetModuleType(fFilter->GetSlot(), fContext, moduleId);
    if (!fFilter->IsModuleDeleted(type))
    {
        fWriter.WrName(moduleId, name);
    }
}
} // namespace Format_11
