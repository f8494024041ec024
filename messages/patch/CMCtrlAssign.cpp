#include "messages/patch/CMCtrlAssign.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMCtrlAssign::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Context(self.fContext);
    fields.Byte(self.fModuleId);
    fields.Byte(self.fParam);
    fields.SevenBits(self.fCtrl);
}

void CMCtrlAssign::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMCtrlAssign::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMCtrlAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlAssign(*this);
}
