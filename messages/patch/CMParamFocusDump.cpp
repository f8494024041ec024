#include "messages/patch/CMParamFocusDump.h"

#include "portable/Patch/document/CPatch.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

void CMParamFocusDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRealTime, kMSBZero);
    stream.PutUByte(0);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
}

void CMParamFocusDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFlag = stream.GetByteFlag();
    fContext = MessageFields::GetContext(stream);
    fModuleId = MessageFields::GetSevenBits(stream);
    fParam = MessageFields::GetSevenBits(stream);
}

void CMParamFocusDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamFocusDump(*this);
}
