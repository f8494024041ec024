#include "messages/performance/CMKeyboardFocusDump.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMKeyboardFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    MessageFields::PutSlotFlags(stream, fKeyboard, CSlotSelectionInfo::kMaxSlots);
}

void CMKeyboardFocusDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    MessageFields::GetSlotFlags(stream, fKeyboard);
}

void CMKeyboardFocusDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleKeyboardFocusDump(*this);
}
