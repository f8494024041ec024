/*
 * Applies the header by handing the whole message to the patch's handler.
 */
#include "messages/CMPatchHeaderDump.h"

#include "portable/Patch/CPatch.h"

void CMPatchHeaderDump::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchHeaderDump(*this);
}
