#include "messages/synth/CMMidiLearn.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMMidiLearn::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = TSlotOrNone(stream.GetUByte());
    fController = stream.GetUByte();
}

void CMMidiLearn::UseOnSynth(CSynth& synth) const
{
    synth.HandleMidiLearn(*this);
}
