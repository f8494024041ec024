/*
 * Picks the text for a value outside its range by fError, with a general text for numbers outside
 * 0 to 9.
 */
#include "portable/Utility/XPOutOfRange.h"

std::string XPOutOfRange::GetErrorString() const
{
    switch (fError)
    {
    case kParamValue:
        return "Parameter value out of range";
    case kMorphDelta:
        return "Morph delta out of range";
    case kMorphGroup:
        return "Morph group out of range";
    case kMIDICtrl:
        return "MIDI ctrl out of range";
    // This kind and kModuleType say "doesn't exist", as XPDontExist does, so the text alone does
    // not tell which class was thrown.
    case kKnob:
        return "Knob doesn't exist";
    case kMorphKeyboard:
        return "Invalid Morph keyboard assignment";
    case kContext:
        return "Invalid context specification";
    case kModuleType:
        return "Module type doesn't exist";
    case kModuleName:
        return "Invalid module name";
    case kModulePosition:
        return "Invalid module position";
    }
    return "??? out of range";
}
