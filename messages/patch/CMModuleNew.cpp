#include "messages/patch/CMModuleNew.h"

#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XPOutOfRange.h"

unsigned char CMModuleNew::PartSelectorCount(unsigned char type)
{
    const SModuleTypeEntry* entry = ModuleCatalogue::FindType(type);
    if (entry == nullptr)
    {
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    }
    return entry->info != nullptr ? entry->info->partSelectorCount : 0;
}

CMModuleNew::CMModuleNew(CModule const& module)
    : TplFieldMolecule(module.GetContext(), module.GetModuleID()), fType(module.GetType()),
      fColumn(module.GetColumn()), fRow(module.GetRow()), fColor(module.GetColor()),
      fBandWidth(module.GetABCodeState()), fLocked(module.IsLocked()), fName(module.GetName())
{
    module.GetPartSelectorList(fPartSelectors);
}

void CMModuleNew::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleNew(*this);
}
