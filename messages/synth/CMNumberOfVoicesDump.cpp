/*
 * Reads one voice count per slot from the stream and hands the filled record to the synth.
 */
#include "messages/synth/CMNumberOfVoicesDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

CMNumberOfVoicesDump::CMNumberOfVoicesDump() : fVoices(CCurrentVoiceInfo::kMaxSlots)
{
    for (unsigned char slot = 0; slot < CCurrentVoiceInfo::kMaxSlots; ++slot)
        fVoices.SetNumber(CCurrentVoiceInfo::TSlot(slot), 0);
}

void CMNumberOfVoicesDump::ReadStream(CMIDIInStream& stream)
{
    // Must come first: it moves past the command byte, which would otherwise be read as slot A's
    // count.
    stream.CheckId(kCommand);
    for (unsigned char slot = 0; slot < CCurrentVoiceInfo::kMaxSlots; ++slot)
        fVoices.SetNumber(CCurrentVoiceInfo::TSlot(slot), stream.GetUByte());
}

void CMNumberOfVoicesDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleNumberOfVoicesDump(*this);
}
