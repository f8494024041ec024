#include "messages/CMSynthDataDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"

void CMSynthDataDump::WriteStream(CMIDIOutStream& stream) const
{
    fSettings.WriteStream(stream);
}

void CMSynthDataDump::ReadStream(CMIDIInStream& stream)
{
    fSettings.ReadStream(stream);
}
