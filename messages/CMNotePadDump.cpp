/*
 * Applies the note pad by handing the whole message to the patch's handler.
 */
#include "messages/CMNotePadDump.h"

#include "portable/Patch/CPatch.h"

void CMNotePadDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleNotePadDump(*this);
}
