/*
 * Names the module to delete by context and id, with no further fields, and lets the patch apply
 * it.
 */
#include "messages/CMModuleDelete.h"

#include "messages/CMIDIOutStream.h"
#include "portable/Patch/CPatch.h"

void CMModuleDelete::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
}

void CMModuleDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDelete(*this);
}
