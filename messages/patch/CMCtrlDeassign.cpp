#include "messages/patch/CMCtrlDeassign.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMCtrlDeassign::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.SevenBits(self.fCtrl);
}

void CMCtrlDeassign::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCtrlDeassign::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMCtrlDeassign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlDeassign(*this);
}
