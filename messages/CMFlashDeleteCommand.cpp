/*
 * Carries a file type, an entry and an origin, written and read in the same order.
 */
#include "messages/CMFlashDeleteCommand.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/FlashFields.h"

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
    // Each field is stored as it is read, so an overflow midway leaves the earlier ones changed.
    fFileType = FlashFields::GetFileType(stream);
    fEntry = FlashFields::GetEntry(stream);
    fOrigin = FlashFields::GetOrigin(stream);
}
