#include "messages/patch/CMModuleABCode.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMModuleABCode::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    fields.Byte(self.fBandWidth);
}

void CMModuleABCode::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleABCode::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleABCode(*this);
}
