#include "messages/patch/CMPatchNameDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMPatchNameDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.String(self.fName, kMaxNameLength);
}

void CMPatchNameDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMPatchNameDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMPatchNameDump::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchNameDump(*this);
}
