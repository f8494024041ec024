/*
 * Carries the selected slots as one byte of flags and hands the message to the performance.
 */
#include "messages/CMSlotSelectionDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPerformance.h"

void CMSlotSelectionDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    // Slots at or beyond the selection's own count go out as 0; with a count of 1, only slot 0 can
    // be set.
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
