/*
 * Carries the number of the focused setting and hands the message to the patch.
 */
#include "messages/CMParamSettingFocus.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPatch.h"

void CMParamSettingFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fSetting);
}

void CMParamSettingFocus::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    // Reading drops the top bit although WriteStream sends the full byte: 0x85 would be read as
    // 0x05.
    fSetting = MessageFields::GetSevenBits(stream);
}

void CMParamSettingFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingFocus(*this);
}
