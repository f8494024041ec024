/*
 * Carries a source and a target setting number, in that order on both sides, and hands the message
 * to the patch.
 */
#include "messages/CMParamSettingCopy.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "portable/Patch/CPatch.h"

void CMParamSettingCopy::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fSource);
    stream.PutUByte(fTarget);
}

void CMParamSettingCopy::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    // The order must match WriteStream; swapped, the copy would run the other way.
    fSource = stream.GetUByte();
    fTarget = stream.GetUByte();
}

void CMParamSettingCopy::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingCopy(*this);
}
