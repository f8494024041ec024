#include "messages/patch/CMDSPPartChange.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMDSPPartChange::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    fields.Byte(self.fSelector);
    fields.Byte(self.fValue);
}

void CMDSPPartChange::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMDSPPartChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDSPGroup(*this);
}
