/*
 * Carries a new parameter value, addressed by context, module id and parameter number, together
 * with a setting byte, and hands the message to the patch.
 */
#include "messages/CMParamChange.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPatch.h"

void CMParamChange::WriteStream(CMIDIOutStream& stream) const
{
    // kMSBZero promises clear top bits, yet the bytes below are written unmasked, so each must
    // stay within 0..127.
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
