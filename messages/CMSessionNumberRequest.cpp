/*
 * Asks for the session number of one slot, sent as a kRequest that the instrument answers.
 */
#include "messages/CMSessionNumberRequest.h"

#include "messages/CMIDIOutStream.h"

void CMSessionNumberRequest::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRequest, kMSBZero);
    stream.PutUByte(fSlot.fValue);
}
