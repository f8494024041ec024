/*
 * Words the refusal for the user; its 128 is kLastGridPlace + 1, written out by hand.
 */
#include "portable/Utility/XPAreaFull.h"

std::string XPAreaFull::GetErrorString() const
{
    return "There is no room for it in the patch area: an area has 128 rows and 128 columns, "
           "and this change would place modules beyond the last one.";
}
