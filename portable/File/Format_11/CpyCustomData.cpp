/*
 * Passes custom data through byte for byte unless its module's type is removed; the stored context
 * completes the module id for that lookup.
 */
#include "portable/File/Format_11/CpyCustomData.h"

#include "portable/File/Format_11/CStreamFilter.h"

namespace Format_11
{
void CStreamParser::CpyCustomData::RdContext(NSFile_V7::EContext context)
{
    fContext = context;
    fWriter.WrContext(context);
}

void CStreamParser::CpyCustomData::RdCustom(std::uint8_t moduleId,
                                            std::span<const std::uint8_t> bytes)
{
    const std::uint8_t type = fFilter->GetModuleType(fFilter->GetSlot(), fContext, moduleId);
    if (!fFilter->IsModuleDeleted(type))
    {
        fWriter.WrCustom(moduleId, bytes);
    }
}
} // namespace Format_11
