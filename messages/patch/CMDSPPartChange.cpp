#include "messages/patch/CMDSPPartChange.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMDSPPartChange::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(fSelector);
    stream.PutUByte(fValue);
}

void CMDSPPartChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDSPGroup(*this);
}
