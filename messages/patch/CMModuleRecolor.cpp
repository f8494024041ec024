#include "messages/patch/CMModuleRecolor.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMModuleRecolor::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(static_cast<unsigned char>(fColor));
}

void CMModuleRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleRecolor(*this);
}
