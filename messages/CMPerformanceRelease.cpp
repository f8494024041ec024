/*
 * Reads the one session number that follows the command byte.
 */
#include "messages/CMPerformanceRelease.h"

#include "messages/CMIDIInStream.h"

void CMPerformanceRelease::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSession = stream.GetUByte();
}
