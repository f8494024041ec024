/*
 * Passes a received deletion of one location to the synth.
 */
#include "messages/flash/CMFlashDeleteDump.h"

#include "portable/Port/CSynth.h"

void CMFlashDeleteDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteDump(*this);
}
