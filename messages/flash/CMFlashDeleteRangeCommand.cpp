#include "messages/flash/CMFlashDeleteRangeCommand.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

void CMFlashDeleteRangeCommand::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    FlashFields::PutFileType(stream, fFileType);
    FlashFields::PutEntry(stream, fFirst);
    FlashFields::PutEntry(stream, fLast);
    FlashFields::PutOrigin(stream, fOrigin);
}

void CMFlashDeleteRangeCommand::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fFirst = FlashFields::GetEntry(stream);
    fLast = FlashFields::GetEntry(stream);
    fOrigin = FlashFields::GetOrigin(stream);
}
