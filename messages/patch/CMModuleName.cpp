#include "messages/patch/CMModuleName.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMModuleName::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutString(fName, kMaxNameLength);
}

void CMModuleName::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleName(*this);
}
