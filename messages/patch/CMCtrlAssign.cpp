#include "messages/patch/CMCtrlAssign.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMCtrlAssign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    MessageFields::PutSevenBits(stream, fCtrl);
}

void CMCtrlAssign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fContext = MessageFields::GetContext(stream);
    fModuleId = stream.GetUByte();
    fParam = stream.GetUByte();
    fCtrl = MessageFields::GetSevenBits(stream);
}

void CMCtrlAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlAssign(*this);
}
