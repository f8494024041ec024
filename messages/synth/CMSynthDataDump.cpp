/*
 * Leaves both stream directions to the settings record, which handles the command byte itself, and
 * passes the whole message to the synth.
 */
#include "messages/synth/CMSynthDataDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Port/CSynth.h"

void CMSynthDataDump::WriteStream(CMIDIOutStream& stream) const
{
    fSettings.WriteStream(stream);
}

void CMSynthDataDump::ReadStream(CMIDIInStream& stream)
{
    fSettings.ReadStream(stream);
}

void CMSynthDataDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleSynthDataDump(*this);
}
