#include "messages/patch/CMModuleNew.h"

#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XDrovakBase.h"

unsigned char CMModuleNew::PartSelectorCount(unsigned char type)
{
    const SModuleTypeEntry* entry = ModuleCatalogue::FindType(type);
    if (entry == nullptr)
    {
        // Only a received message asks, and the instrument sent a type this
        // editor does not know: bad data from the synth, as a message cut
        // short is. Not a malformed molecule, which a receiver drops and
        // reads past: without the selector count the message's end is
        // unknown, so nothing after it in the data can be read either.
        throw XDrovakBase(kUnknownModuleType);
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
