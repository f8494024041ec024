#include "messages/performance/CMGlobalKnobAssign.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CLimit.h"
#include "portable/Patch/performance/CPerformance.h"

void CMGlobalKnobAssign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUBits(2, static_cast<unsigned char>(fType));
    stream.PutUBits(2, fSlot.fValue);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    stream.PutUWord(fKnob.fValue);
}

void CMGlobalKnobAssign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fType = static_cast<NSFile_V11::EDeviceAssignType>(
        CLimit::Clamp(stream.GetUBits(2), NSFile_V11::kAssignLED));
    fSlot = TSlot(stream.GetUBits(2));
    fContext = MessageFields::GetContextBits(stream);
    fModuleId = stream.GetUByte();
    fParam = stream.GetUByte();
    fKnob = NSFile_V11::TKnob(stream.GetUWord());
}

void CMGlobalKnobAssign::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalKnobAssign(*this);
}
