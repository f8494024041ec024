/*
 * Hands the note text message to the patch's own handler.
 */
#include "messages/patch/CMNotePadDump.h"

#include "portable/Patch/document/CPatch.h"

void CMNotePadDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleNotePadDump(*this);
}
