#include "portable/Utility/XPatchError.h"

void XPatchError::AccumErrorMessage(const XPatchError& error)
{
    if (fCount == 0)
    {
        fMessage = error.GetErrorString();
    }
    ++fCount;
}
