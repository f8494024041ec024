/*
 * Writes the module's context and id first, then the selector and the value as one byte each.
 */
#include "messages/CMDSPPartChange.h"

#include "messages/CMIDIOutStream.h"

void CMDSPPartChange::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(fSelector);
    stream.PutUByte(fValue);
}
