#include "messages/patch/CMModuleNew.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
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

void CMModuleNew::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUByte(fType);
    PutContextAndId(stream);
    stream.PutUByte(fColumn);
    stream.PutUByte(fRow);
    stream.PutUByte(static_cast<unsigned char>(fColor));
    stream.PutUByte(static_cast<unsigned char>(fBandWidth));
    stream.PutUByte(fLocked ? 1 : 0);
    for (unsigned char value : fPartSelectors)
    {
        stream.PutUByte(value);
    }
    stream.PutString(fName, kMaxNameLength);
}

void CMModuleNew::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fType = stream.GetUByte();
    SetContext(MessageFields::GetContext(stream));
    SetModuleId(stream.GetUByte());
    fColumn = stream.GetUByte();
    fRow = stream.GetUByte();
    fColor = static_cast<NSFile_V11::EModuleColor>(stream.GetUByte());
    fBandWidth = static_cast<NSFile_V11::EModuleBandWidth>(stream.GetUByte());
    fLocked = stream.GetByteFlag();
    const unsigned char selectors = PartSelectorCount(fType);
    fPartSelectors.clear();
    for (unsigned char n = 0; n < selectors; ++n)
    {
        fPartSelectors.push_back(stream.GetUByte());
    }
    fName = stream.GetString(kMaxNameLength);
}

void CMModuleNew::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleNew(*this);
}
