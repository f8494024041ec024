#include "messages/patch/CMModuleABCode.h"

#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMModuleABCode::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    PutContextAndId(stream);
    stream.PutUByte(static_cast<unsigned char>(fBandWidth));
}

void CMModuleABCode::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleABCode(*this);
}
