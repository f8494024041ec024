#include "messages/synth/CMSessionNumberDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMSessionNumberDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = TSlotOrPerformance(stream.GetUByte());
    fSession = stream.GetUByte();
}

void CMSessionNumberDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionNumberDump(*this, fSlot);
}
