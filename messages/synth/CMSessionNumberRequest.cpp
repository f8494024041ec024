#include "messages/synth/CMSessionNumberRequest.h"

#include "messages/stream/CMIDIOutStream.h"

void CMSessionNumberRequest::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRequest, kMSBZero);
    stream.PutUByte(fSlot.fValue);
}
