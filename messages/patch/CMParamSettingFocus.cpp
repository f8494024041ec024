/*
 * Hands the focused variation's message to the patch's own handler.
 */
#include "messages/patch/CMParamSettingFocus.h"

#include "portable/Patch/document/CPatch.h"

void CMParamSettingFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParamSettingFocus(*this);
}
