#include "messages/synth/CMPlayNote.h"

#include "messages/stream/CMIDIOutStream.h"

void CMPlayNote::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fAction == kNoteOff ? 1 : 0);
    stream.PutUByte(fNote);
}
