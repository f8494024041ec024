#include "messages/synth/CMSysClockInfo.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMSysClockInfo::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fClock.fInternalClock = stream.GetUByte() != 0 ? 1 : 0;
    fClock.fRate = stream.GetUWord();
}

void CMSysClockInfo::UseOnSynth(CSynth& synth) const
{
    synth.HandleSysClockInfoDump(*this);
}
