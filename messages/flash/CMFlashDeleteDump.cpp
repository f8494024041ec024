#include "messages/flash/CMFlashDeleteDump.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMFlashDeleteDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fEntry = FlashFields::GetEntry(stream);
}

void CMFlashDeleteDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteDump(*this);
}
