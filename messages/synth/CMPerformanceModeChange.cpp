#include "messages/synth/CMPerformanceModeChange.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Port/CSynth.h"

void CMPerformanceModeChange::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUByte(fPerformanceMode ? 1 : 0);
    stream.PutUByte(fShift ? 1 : 0);
}

void CMPerformanceModeChange::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fPerformanceMode = stream.GetUByte() != 0;
    fShift = stream.GetUByte() != 0;
}

void CMPerformanceModeChange::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceModeChange(*this);
}
