#include "messages/patch/CMModuleDelete.h"

#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMModuleDelete::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    ContextAndId(self, fields);
}

void CMModuleDelete::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMModuleDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDelete(*this);
}
