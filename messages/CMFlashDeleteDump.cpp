/*
 * Reads a file type and an entry, without the origin that CMFlashDeleteCommand also carries, and
 * lets the synth apply them.
 */
#include "messages/CMFlashDeleteDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/FlashFields.h"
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
