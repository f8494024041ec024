/*
 * Passes the session number to the synth, naming its slot separately.
 */
#include "messages/synth/CMSessionNumberDump.h"

#include "portable/Port/CSynth.h"

void CMSessionNumberDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleSessionNumberDump(*this, fSlot);
}
