/*
 * Passes a received deletion of a location range to the synth.
 */
#include "messages/flash/CMFlashDeleteRangeDump.h"

#include "portable/Port/CSynth.h"

void CMFlashDeleteRangeDump::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashDeleteRangeDump(*this);
}
