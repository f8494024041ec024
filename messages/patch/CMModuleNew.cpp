#include "messages/patch/CMModuleNew.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XPOutOfRange.h"

namespace
{
// The part selector count of a module type as the catalogue describes it;
// the name bar, which has no record, has none.
unsigned char PartSelectorCount(unsigned char type)
{
    const SModuleTypeEntry* entry = ModuleCatalogue::FindType(type);
    if (entry == nullptr)
    {
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    }
    return entry->info != nullptr ? entry->info->partSelectorCount : 0;
}
} // namespace

CMModuleNew::CMModuleNew(CModule const& module)
    : CMModuleMoleculeABC(module.GetContext(), module.GetModuleID()), fType(module.GetType()),
      fColumn(module.GetColumn()), fRow(module.GetRow()), fColor(module.GetColor()),
      fBandWidth(module.GetABCodeState()), fLocked(module.IsLocked()), fName(module.GetName())
{
    module.GetPartSelectorList(fPartSelectors);
}

template <class TSelf, class TVisitor> void CMModuleNew::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Byte(self.fType);
    ContextAndId(self, fields);
    fields.Byte(self.fColumn);
    fields.Byte(self.fRow);
    fields.Byte(self.fColor);
    fields.Byte(self.fBandWidth);
    fields.Byte(self.fLocked);
    // The type tells how many part selectors a received message holds.
    const std::size_t selectors =
        fields.kReading ? PartSelectorCount(self.fType) : self.fPartSelectors.size();
    fields.Bytes(self.fPartSelectors, selectors);
    fields.String(self.fName, kMaxNameLength);
}

void CMModuleNew::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleNew::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMModuleNew::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleNew(*this);
}
