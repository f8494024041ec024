#include "messages/synth/CMSlotFocusDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor> void CMSlotFocusDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kRequest, kMSBZero);
    fields.Verify(8);
    fields.Pad(5);
    fields.SlotOrNoneBits(self.fSlot);
}

void CMSlotFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMSlotFocusDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMSlotFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotFocusDump(*this);
}
