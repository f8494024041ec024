#include "messages/performance/CMPerformanceHeaderParam.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMPerformanceHeaderParam::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    stream.PutUByte(fSlot);
    stream.PutUByte(fParam);
    if (HasValue())
        stream.PutUByte(fValue);
}

void CMPerformanceHeaderParam::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = stream.GetUByte();
    fParam = stream.GetUByte();
    fValue = HasValue() ? stream.GetUByte() : 0;
}

void CMPerformanceHeaderParam::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceHeaderParam(*this);
}
