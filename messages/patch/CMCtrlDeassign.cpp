#include "messages/patch/CMCtrlDeassign.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMCtrlDeassign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    MessageFields::PutSevenBits(stream, fCtrl);
}

void CMCtrlDeassign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fCtrl = MessageFields::GetSevenBits(stream);
}

void CMCtrlDeassign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlDeassign(*this);
}
