/*
 * Hands the patch header message to the patch's own handler.
 */
#include "messages/patch/CMPatchHeaderDump.h"

#include "portable/Patch/document/CPatch.h"

void CMPatchHeaderDump::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchHeaderDump(*this);
}
