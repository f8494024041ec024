/*
 * Passes the rename message to the patch, which applies the name.
 */
#include "messages/patch/CMModuleName.h"

#include "portable/Patch/document/CPatch.h"

void CMModuleName::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleName(*this);
}
