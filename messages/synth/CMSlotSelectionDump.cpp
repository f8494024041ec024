#include "messages/synth/CMSlotSelectionDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor>
void CMSlotSelectionDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.SlotFlags(self.fSelection, self.fSelection.GetSlotCount());
}

void CMSlotSelectionDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMSlotSelectionDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMSlotSelectionDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotSelectionDump(*this);
}
