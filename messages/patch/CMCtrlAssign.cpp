/*
 * Applies a controller assignment by passing the whole message to the patch.
 */
#include "messages/patch/CMCtrlAssign.h"

#include "portable/Patch/document/CPatch.h"

void CMCtrlAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlAssign(*this);
}
