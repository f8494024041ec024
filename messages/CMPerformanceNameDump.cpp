/*
 * Carries the performance name, either as a message of its own or as a part of one already
 * started, and hands it to the performance.
 */
#include "messages/CMPerformanceNameDump.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "portable/Patch/CPerformance.h"

void CMPerformanceNameDump::WriteStream(CMIDIOutStream& stream) const
{
    if (!stream.IsInitialized())
    {
        stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    }
    else
    {
        // The stream already has its command byte, so this one follows as plain data and only the
        // kind and byte usage are replaced.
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
