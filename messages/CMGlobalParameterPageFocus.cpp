/*
 * Carries one page number to and from the wire and hands the message to the performance.
 */
#include "messages/CMGlobalParameterPageFocus.h"

#include "messages/CMIDIInStream.h"
#include "messages/CMIDIOutStream.h"
#include "portable/Patch/CPerformance.h"

void CMGlobalParameterPageFocus::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBZero);
    // The byte is written unmasked, so fPage must stay within 0..127 to keep what kMSBZero
    // promises.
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
