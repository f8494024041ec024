#include "messages/patch/CMParamChange.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMParamChange::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRealTime, kMSBZero);
    fields.Context(self.fContext);
    fields.Byte(self.fModuleId);
    fields.Byte(self.fParam);
    fields.Byte(self.fValue);
    fields.Byte(self.fSetting);
}

void CMParamChange::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMParamChange::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMParamChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamChange(*this);
}
