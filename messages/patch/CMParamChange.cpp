/*
 * Hands the parameter change to the patch under its own type.
 */
#include "messages/patch/CMParamChange.h"

#include "portable/Patch/document/CPatch.h"

void CMParamChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamChange(*this);
}
