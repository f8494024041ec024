/*
 * Writes a module's new name after its context and id, and lets the patch apply the same message.
 */
#include "messages/CMModuleName.h"

#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPatch.h"

void CMModuleName::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    // A name longer than kMaxNameLength is cut; a shorter one is followed by a zero byte.
    stream.PutString(fName, kMaxNameLength);
}

void CMModuleName::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleName(*this);
}
