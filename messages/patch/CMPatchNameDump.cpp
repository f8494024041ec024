#include "messages/patch/CMPatchNameDump.h"

#include "portable/Patch/document/CPatch.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

void CMPatchNameDump::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutString(fName, kMaxNameLength);
}

void CMPatchNameDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fName = stream.GetString(kMaxNameLength);
}

void CMPatchNameDump::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchNameDump(*this);
}
