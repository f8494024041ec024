#include "messages/performance/CMGlobalKnobDeassign.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMGlobalKnobDeassign::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUWord(fKnob.fValue);
}

void CMGlobalKnobDeassign::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fKnob = NSFile_V11::TKnob(stream.GetUWord());
}

void CMGlobalKnobDeassign::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalKnobDeassign(*this);
}
