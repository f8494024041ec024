#include "messages/patch/CMModuleName.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMModuleName::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
    fields.String(self.fName, kMaxNameLength);
}

void CMModuleName::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleName::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleName(*this);
}
