#include "messages/patch/CMParamSettingFocus.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor>
void CMParamSettingFocus::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.ByteReadAsSevenBits(self.fSetting);
}

void CMParamSettingFocus::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMParamSettingFocus::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMParamSettingFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingFocus(*this);
}
