#include "messages/patch/CMParamSettingFocus.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMParamSettingFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fSetting);
}

void CMParamSettingFocus::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSetting = MessageFields::GetSevenBits(stream);
}

void CMParamSettingFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingFocus(*this);
}
