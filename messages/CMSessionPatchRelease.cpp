/*
 * Reads a slot and a session number; a slot byte above kMaxSlot is taken as kMaxSlot.
 */
#include "messages/CMSessionPatchRelease.h"

#include "messages/CMIDIInStream.h"

#include <algorithm>

void CMSessionPatchRelease::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fSlot = std::min(stream.GetUByte(), kMaxSlot);
    fSession = stream.GetUByte();
}
