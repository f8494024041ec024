/*
 * Turns each module of an area into one item of the dump's record, keeping the area's module
 * order, and passes a finished dump to the patch.
 */
#include "messages/patch/CMModuleDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

CMModuleDump::CMModuleDump(CPatchData const& content) : TplRecordDump(content.GetContext())
{
    for (CModule const* module : content)
    {
        std::vector<std::uint8_t> selectors;
        module->GetPartSelectorList(selectors);
        NSFile_V11::CModuleData_11::CModuleDumpItem item(
            module->GetType(), module->GetModuleID(), module->GetColumn(), module->GetRow(),
            module->GetColor(), module->GetABCodeState(), selectors);
        // The constructor call above does not carry the lock, so it is set before the item is
        // added.
        item.fLocked = module->IsLocked();
        PushBack(item);
    }
}

void CMModuleDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDump(*this);
}
