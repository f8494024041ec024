#include "messages/patch/CMParamFocusDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMParamFocusDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRealTime, kMSBZero);
    fields.FlagSentAsZero(self.fFlag);
    fields.Context(self.fContext);
    fields.ByteReadAsSevenBits(self.fModuleId);
    fields.ByteReadAsSevenBits(self.fParam);
}

void CMParamFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMParamFocusDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMParamFocusDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamFocusDump(*this);
}
