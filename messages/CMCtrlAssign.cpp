/*
 * Carries a context, module id, parameter and controller number over the wire, written and read in
 * the same order, and hands the message to the patch.
 */
#include "messages/CMCtrlAssign.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPatch.h"

void CMCtrlAssign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    // Only the low 7 bits go out, so an fCtrl of 0x85 would arrive as 0x05.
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
