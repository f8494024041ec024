/*
 * Fills the dump's record with the id and name of each module in an area, and passes a finished
 * dump to the patch.
 */
#include "messages/patch/CMModuleNameDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

CMModuleNameDump::CMModuleNameDump(CPatchData const& content) : TplRecordDump(content.GetContext())
{
    ReadFromModuleList(content);
}

// Adds to what the record already holds; nothing is cleared first.
void CMModuleNameDump::ReadFromModuleList(CPatchData const& content)
{
    for (CModule const* module : content)
        AddName(module->GetModuleID(), module->GetName());
}

void CMModuleNameDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleNameDump(*this);
}
