/*
 * Writes the module's context and id first, then the color cut down to one byte.
 */
#include "messages/CMModuleRecolor.h"

#include "messages/CMIDIOutStream.h"

void CMModuleRecolor::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(static_cast<unsigned char>(fColor));
}
