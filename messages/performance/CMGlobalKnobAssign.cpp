#include "messages/performance/CMGlobalKnobAssign.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor>
void CMGlobalKnobAssign::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.AssignType(self.fType);
    fields.Bits(2, self.fSlot);
    fields.ContextBits(self.fContext);
    fields.Byte(self.fModuleId);
    fields.Byte(self.fParam);
    fields.Word(self.fKnob);
}

void CMGlobalKnobAssign::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMGlobalKnobAssign::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMGlobalKnobAssign::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalKnobAssign(*this);
}
