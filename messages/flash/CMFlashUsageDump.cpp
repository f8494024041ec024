#include "messages/flash/CMFlashUsageDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

#include <algorithm>

void CMFlashUsageDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    const unsigned first = stream.GetUByte();
    const unsigned second = stream.GetUByte();
    fUsage = static_cast<std::uint16_t>(std::min<unsigned>(first | (second << 7), kMaxUsage));
}

void CMFlashUsageDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashUsageDump(fUsage);
}
