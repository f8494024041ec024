#include "messages/flash/CMFlashCommandResult.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Port/CSynth.h"

void CMFlashCommandResult::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fEntry = FlashFields::GetEntry(stream);
    fOrigin = FlashFields::GetOrigin(stream);
    const unsigned char result = stream.GetUByte();
    const bool known = result <= 2 || result == 4 || result == 5;
    fResult = known ? result : 3;
}

void CMFlashCommandResult::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashCommandResult(*this);
}
