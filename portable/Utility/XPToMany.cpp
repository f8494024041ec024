/*
 * Picks the text for an exceeded limit by fError, or a general one.
 */
#include "portable/Utility/XPToMany.h"

std::string XPToMany::GetErrorString() const
{
    switch (fError)
    {
    case kModules:
        return "Too many modules";
    case kMorphs:
        return "Too many morphs assigned";
    }
    return "??? too many";
}
