/*
 * Carries a single controller number to and from the wire and hands the message to the patch.
 */
#include "messages/CMCtrlDeassign.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "messages/MessageFields.h"
#include "portable/Patch/CPatch.h"

void CMCtrlDeassign::WriteStream(CMIDIOutStream& stream) const
{
    // kMSBZero holds for the field because PutSevenBits clears its top bit.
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
