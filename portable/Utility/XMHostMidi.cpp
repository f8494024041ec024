/*
 * Turns error codes 3 to 6 into a sentence for the user; another code gives an empty string, which
 * callers must expect.
 */
#include "portable/Utility/XMHostMidi.h"

std::string XMHostMidi::GetErrorDescription() const
{
    switch (fErrorCode)
    {
    case 3:
        return "Error in synth.";
    case 4:
        return "Down link check sum error.";
    case 5:
        return "Stream execute error. Synth may be corrupted. Please turn it off and on.";
    case 6:
        return "Unfinished bubble error.";
    }
    return std::string();
}
