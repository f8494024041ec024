#include "messages/synth/CMSessionPatchRelease.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

#include <algorithm>

void CMSessionPatchRelease::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = std::min(stream.GetUByte(), kMaxSlot);
    fSession = stream.GetUByte();
}

void CMSessionPatchRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionPatchRelease(*this);
}
