/*
 * Applies the freeing of a controller by passing the message to the patch.
 */
#include "messages/patch/CMCtrlDeassign.h"

#include "portable/Patch/document/CPatch.h"

void CMCtrlDeassign::UseOnPatch(CPatch& patch) const
{
    patch.HandleCtrlDeassign(*this);
}
