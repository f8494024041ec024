#include "messages/performance/CMPerformanceNameDump.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMPerformanceNameDump::WriteStream(CMIDIOutStream& stream) const
{
    if (!stream.IsInitialized())
    {
        stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    }
    else
    {
        stream.fMessageType = kOrdinary;
        stream.fMSBUsage = kMSBUsed;
        stream.PutUByte(kCommand);
    }
    stream.PutString(fName, kMaxNameLength);
}

void CMPerformanceNameDump::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fName = stream.GetString(kMaxNameLength);
}

void CMPerformanceNameDump::UseOnPerformance(CPerformance& performance) const
{
    performance.HandlePerformanceNameDump(*this);
}
