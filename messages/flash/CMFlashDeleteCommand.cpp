#include "messages/flash/CMFlashDeleteCommand.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

void CMFlashDeleteCommand::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    FlashFields::PutFileType(stream, fFileType);
    FlashFields::PutEntry(stream, fEntry);
    FlashFields::PutOrigin(stream, fOrigin);
}

void CMFlashDeleteCommand::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fEntry = FlashFields::GetEntry(stream);
    fOrigin = FlashFields::GetOrigin(stream);
}
