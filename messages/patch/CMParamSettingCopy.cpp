#include "messages/patch/CMParamSettingCopy.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor>
void CMParamSettingCopy::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.Byte(self.fSource);
    fields.Byte(self.fTarget);
}

void CMParamSettingCopy::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMParamSettingCopy::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMParamSettingCopy::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingCopy(*this);
}
