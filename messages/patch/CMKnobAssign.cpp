/*
 * Applies a knob assignment by passing the whole message to the patch.
 */
#include "messages/patch/CMKnobAssign.h"

#include "portable/Patch/document/CPatch.h"

void CMKnobAssign::UseOnPatch(CPatch& patch) const
{
    patch.HandleKnobAssign(*this);
}
