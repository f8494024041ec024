#include "messages/synth/CMSlotSelectionDump.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMSlotSelectionDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    MessageFields::PutSlotFlags(stream, fSelection, fSelection.GetSlotCount());
}

void CMSlotSelectionDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    MessageFields::GetSlotFlags(stream, fSelection);
}

void CMSlotSelectionDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleSlotSelectionDump(*this);
}
