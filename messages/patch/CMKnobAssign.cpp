#include "messages/patch/CMKnobAssign.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CLimit.h"
#include "portable/Patch/document/CPatch.h"

void CMKnobAssign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    stream.PutUBits(2, static_cast<unsigned char>(fType));
    stream.PutUWord(fKnob.fValue);
}

void CMKnobAssign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fModuleId = stream.GetUByte();
    fParam = stream.GetUByte();
    fContext = MessageFields::GetContextBits(stream);
    fType = static_cast<NSFile_V11::EDeviceAssignType>(
        CLimit::Clamp(stream.GetUBits(2), NSFile_V11::kAssignLED));
    fKnob = NSFile_V11::TKnob(stream.GetUWord());
}

void CMKnobAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobAssign(*this);
}
