/*
 * Hands the focused parameter's message to the patch's own handler.
 */
#include "messages/patch/CMParamFocusDump.h"

#include "portable/Patch/document/CPatch.h"

void CMParamFocusDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamFocusDump(*this);
}
