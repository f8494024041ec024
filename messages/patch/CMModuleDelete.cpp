#include "messages/patch/CMModuleDelete.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMModuleDelete::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
}

void CMModuleDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDelete(*this);
}
