#include "messages/patch/CMParamChange.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMParamChange::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kRealTime, kMSBZero);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    stream.PutUByte(fValue);
    stream.PutUByte(fSetting);
}

void CMParamChange::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fContext = MessageFields::GetContext(stream);
    fModuleId = stream.GetUByte();
    fParam = stream.GetUByte();
    fValue = stream.GetUByte();
    fSetting = stream.GetUByte();
}

void CMParamChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamChange(*this);
}
