/*
 * Reads the slot or performance first, then the session number that belongs to it.
 */
#include "messages/CMSessionNumberDump.h"

#include "messages/CMIDIInStream.h"

void CMSessionNumberDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = TSlotOrPerformance(stream.GetUByte());
    fSession = stream.GetUByte();
}
