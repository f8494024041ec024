/*
 * Applies the freeing of a knob by passing the message to the patch.
 */
#include "messages/patch/CMKnobDeassign.h"

#include "portable/Patch/document/CPatch.h"

void CMKnobDeassign::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobDeassign(*this);
}
