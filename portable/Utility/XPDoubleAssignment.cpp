/*
 * Picks the text for a double assignment by fError.
 */
#include "portable/Utility/XPDoubleAssignment.h"

std::string XPDoubleAssignment::GetErrorString() const
{
    switch (fError)
    {
    case kParamToKnob:
        return "Parameter double assigned to knob";
    case kParamToMorph:
        return "Parameter double assigned to morph";
    case kMIDICtrl:
        return "MIDI ctrl double assigned";
    case kKnob:
        return "Knob double assigned";
    case kModule:
        return "Module already exist";
    }
    // Reached for 0 as well, since the named kinds start at 1 and end at 5.
    return "??? double assignment";
}
