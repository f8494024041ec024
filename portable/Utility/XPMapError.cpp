/*
 * Picks the text for an inconsistent map by fError; a number outside 0 to 3 falls through to the
 * general text.
 */
#include "portable/Utility/XPMapError.h"

std::string XPMapError::GetErrorString() const
{
    switch (fError)
    {
    case kMorphMap:
        return "Morph assignment problem";
    case kCtrlMap:
        return "Ctrl assignment problem";
    case kKnobMap:
        return "Knob assignment problem";
    case kPatchSettings:
        return "Patch settings problem";
    }
    return "??? problem";
}
