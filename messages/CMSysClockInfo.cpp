/*
 * Reads the clock source and rate; a source byte of 0x40, like any non-zero one, is stored as 1.
 */
#include "messages/CMSysClockInfo.h"

#include "messages/CMIDIInStream.h"

void CMSysClockInfo::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fClock.fInternalClock = stream.GetUByte() != 0 ? 1 : 0;
    fClock.fRate = stream.GetUWord();
}
