/*
 * Picks the text for data that ended early; a number other than 0 or 1 gets the general one.
 */
#include "portable/Utility/XPIncompleteData.h"

std::string XPIncompleteData::GetErrorString() const
{
    switch (fError)
    {
    case kCustomData:
        return "Incomplete custom data";
    case kParamData:
        return "Incomplete parameter data";
    }
    return "??? - incomplete dump";
}
