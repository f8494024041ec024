#include "messages/flash/CMFlashDeleteRangeDump.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMFlashDeleteRangeDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fFirst = FlashFields::GetEntry(stream);
    fLast = FlashFields::GetEntry(stream);
}

void CMFlashDeleteRangeDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteRangeDump(*this);
}
