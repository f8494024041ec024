/*
 * Writes the module's context and id first, then the bandwidth cut down to one byte.
 */
#include "messages/CMModuleABCode.h"

#include "messages/CMIDIOutStream.h"

void CMModuleABCode::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(static_cast<unsigned char>(fBandWidth));
}
