/*
 * Limits the slot byte of a release and passes the message to the synth.
 */
#include "messages/synth/CMSessionPatchRelease.h"

#include "portable/Port/CSynth.h"

#include <algorithm>

// Keeps GetSlot within 0..3: byte 2 stays 2, byte 7 becomes 3.
unsigned char CMSessionPatchRelease::SlotOf(unsigned char byte)
{
    return std::min(byte, CMSessionPatchRelease::kMaxSlot);
}

void CMSessionPatchRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionPatchRelease(*this);
}
