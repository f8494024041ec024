/*
 * Passes the band width message to the patch, which makes the change.
 */
#include "messages/patch/CMModuleABCode.h"

#include "portable/Patch/document/CPatch.h"

void CMModuleABCode::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleABCode(*this);
}
