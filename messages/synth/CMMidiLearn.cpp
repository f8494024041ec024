/*
 * Passes a received controller message, unjudged, on to the synth.
 */
#include "messages/synth/CMMidiLearn.h"

#include "portable/Port/CSynth.h"

void CMMidiLearn::UseOnSynth(CSynth& synth) const
{
    synth.HandleMidiLearn(*this);
}
