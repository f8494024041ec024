#include "messages/synth/CMDumpBubbleDestination.h"

#include "messages/stream/CMIDIOutStream.h"

void CMDumpBubbleDestination::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRequest, kMSBZero);
    stream.PutUByte(fFlag != 0 ? 1 : 0);
    stream.PutUByte(fLocation.fBank.fValue);
    stream.PutUByte(fLocation.fLocation.fValue);
    stream.PutString(fName, kMaxNameLength);
}
