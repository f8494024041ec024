/*
 * Passes the name dump to the patch, which does the work.
 */
#include "messages/patch/CMPatchNameDump.h"

#include "portable/Patch/document/CPatch.h"

void CMPatchNameDump::UseOnPatch(CPatch& patch) const
{
    patch.HandlePatchNameDump(*this);
}
