#include "messages/performance/CMKeyboardFocusDump.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "portable/Patch/performance/CPerformance.h"

template <class TSelf, class TVisitor>
void CMKeyboardFocusDump::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBZero);
    fields.SlotFlags(self.fKeyboard, CSlotSelectionInfo::kMaxSlots);
}

void CMKeyboardFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMKeyboardFocusDump::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMKeyboardFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleKeyboardFocusDump(*this);
}
