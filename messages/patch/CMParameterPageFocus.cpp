/*
 * Hands the page focus to the patch under its own type.
 */
#include "messages/patch/CMParameterPageFocus.h"

#include "portable/Patch/document/CPatch.h"

void CMParameterPageFocus::UseOnPatch(CPatch& patch) const
{
    patch.HandleParameterPageFocus(*this);
}
