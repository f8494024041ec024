/*
 * Reads the slot, or none, and then the controller number, one byte each.
 */
#include "messages/CMMidiLearn.h"

#include "messages/CMIDIInStream.h"

void CMMidiLearn::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = TSlotOrNone(stream.GetUByte());
    fController = stream.GetUByte();
}
