/*
 * Collects the custom data of an area's modules into the dump's record, keyed by module id, and
 * passes a finished dump to the patch.
 */
#include "messages/patch/CMModuleCustomDataDump.h"

#include "portable/Patch/document/CPatch.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

#include <memory>

CMModuleCustomDataDump::CMModuleCustomDataDump(CPatchData const& content)
    : TplRecordDump(content.GetContext())
{
    ReadFromModuleList(content);
}

void CMModuleCustomDataDump::ReadFromModuleList(CPatchData const& content)
{
    for (CModule const* module : content)
    {
        // Each module needs a buffer of its own, because the move below gives it away.
        auto data = std::make_unique<NSFile_V7::CCustomData>();
        module->GetCustomData(*data);
        AddCustomData(module->GetModuleID(), std::move(data));
    }
}

void CMModuleCustomDataDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleCustomDataDump(*this);
}
