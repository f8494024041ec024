/*
 * Picks the text for a missing thing by fError.
 */
#include "portable/Utility/XPDontExist.h"

std::string XPDontExist::GetErrorString() const
{
    switch (fError)
    {
    case kModule:
        return "Module doesn't exist";
    case kParameter:
        return "Parameter doesn't exist";
    case kConnector:
        return "Connector doesn't exist";
    case kCable:
        return "Cable doesn't exist";
    }
    // Reached for 1, which the enumeration skips, and for other unnamed numbers.
    return "??? Doesn't exist";
}
