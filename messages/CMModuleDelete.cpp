#include "messages/CMModuleDelete.h"

#include "messages/CMIDIOutStream.h"

void CMModuleDelete::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
}
