#include "messages/patch/CMParamSettingCopy.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMParamSettingCopy::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fSource);
    stream.PutUByte(fTarget);
}

void CMParamSettingCopy::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSource = stream.GetUByte();
    fTarget = stream.GetUByte();
}

void CMParamSettingCopy::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingCopy(*this);
}
