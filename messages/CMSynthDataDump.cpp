/*
 * Leaves the wire format in both directions to fSettings, making no Initialize or CheckId call
 * itself, and lets the synth apply the message.
 */
#include "messages/CMSynthDataDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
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
