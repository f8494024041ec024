#include "messages/patch/CMModuleRecolor.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMModuleRecolor::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    fields.Byte(self.fColor);
}

void CMModuleRecolor::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleRecolor(*this);
}
