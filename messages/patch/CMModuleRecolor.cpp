/*
 * Passes the recolour message to the patch, which sets the colour.
 */
#include "messages/patch/CMModuleRecolor.h"

#include "portable/Patch/document/CPatch.h"

void CMModuleRecolor::UseOnPatch(CPatch& patch) const
{
    patch.HandleModuleRecolor(*this);
}
