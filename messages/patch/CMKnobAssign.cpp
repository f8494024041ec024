#include "messages/patch/CMKnobAssign.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/document/CPatch.h"

template <class TSelf, class TVisitor> void CMKnobAssign::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.Byte(self.fModuleId);
    fields.Byte(self.fParam);
    fields.ContextBits(self.fContext);
    fields.AssignType(self.fType);
    fields.Word(self.fKnob);
}

void CMKnobAssign::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMKnobAssign::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMKnobAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobAssign(*this);
}
