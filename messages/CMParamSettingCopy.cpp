#include "messages/CMParamSettingCopy.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"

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
