/*
 * Hands the variation copy to the patch under its own type.
 */
#include "messages/patch/CMParamSettingCopy.h"

#include "portable/Patch/document/CPatch.h"

void CMParamSettingCopy::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingCopy(*this);
}
