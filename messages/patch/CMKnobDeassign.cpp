#include "messages/patch/CMKnobDeassign.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/document/CPatch.h"

void CMKnobDeassign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUWord(fKnob.fValue);
}

void CMKnobDeassign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fKnob = NSFile_V11::TKnob(stream.GetUWord());
}

void CMKnobDeassign::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobDeassign(*this);
}
