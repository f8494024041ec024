/*
 * Passes the mode change, with both flags, on to the synth.
 */
#include "messages/synth/CMPerformanceModeChange.h"

#include "portable/Port/CSynth.h"

void CMPerformanceModeChange::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceModeChange(*this);
}
