/*
 * Applies a module's custom data by passing the message to the patch.
 */
#include "messages/patch/CMCustomData.h"

#include "portable/Patch/document/CPatch.h"
#include <algorithm>

void CMCustomData::UseOnPatch(CPatch& patch) const
{
    patch.HandleCustomData(*this);
}
