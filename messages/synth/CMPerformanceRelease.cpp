/*
 * Passes the release, carrying the new session number, to the synth.
 */
#include "messages/synth/CMPerformanceRelease.h"

#include "portable/Port/CSynth.h"

void CMPerformanceRelease::UseOnSynth(CSynth& synth) const
{
    synth.HandlePerformanceRelease(*this);
}
