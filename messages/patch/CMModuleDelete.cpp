/*
 * Passes the delete message to the patch, which does the removal.
 */
#include "messages/patch/CMModuleDelete.h"

#include "portable/Patch/document/CPatch.h"

void CMModuleDelete::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleDelete(*this);
}
