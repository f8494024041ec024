#include "messages/patch/CMModuleNameDump.h"

#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Patch/document/CPatch.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

CMModuleNameDump::CMModuleNameDump(CPatchData const& content) : TplRecordDump(content.GetContext())
{
    ReadFromModuleList(content);
}

CMModuleNameDump::CMModuleNameDump(CPatchBackground const& canvas)
    : TplRecordDump(canvas.GetContext())
{
    if (CPatchData const* content = canvas.GetModuleList())
        ReadFromModuleList(*content);
}

void CMModuleNameDump::ReadFromModuleList(CPatchData const& content)
{
    for (CModule const* module : content)
        AddName(module->GetModuleID(), module->GetName());
}

void CMModuleNameDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleNameDump(*this);
}
