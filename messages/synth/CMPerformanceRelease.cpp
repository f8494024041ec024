#include "messages/synth/CMPerformanceRelease.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMPerformanceRelease::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSession = stream.GetUByte();
}

void CMPerformanceRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceRelease(*this);
}
