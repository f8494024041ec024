#include "messages/patch/CMParameterPageFocus.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMParameterPageFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fPage);
}

void CMParameterPageFocus::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fPage = stream.GetUByte();
}

void CMParameterPageFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParameterPageFocus(*this);
}
