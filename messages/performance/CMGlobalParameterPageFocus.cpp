#include "messages/performance/CMGlobalParameterPageFocus.h"

#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/performance/CPerformance.h"

void CMGlobalParameterPageFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    stream.PutUByte(fPage);
}

void CMGlobalParameterPageFocus::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fPage = stream.GetUByte();
}

void CMGlobalParameterPageFocus::UseOnPerformance(CPerformance& performance) const
{
    performance.HandleGlobalParameterPageFocus(*this);
}
