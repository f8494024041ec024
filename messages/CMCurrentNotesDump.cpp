/*
 * Applies the dump by handing the whole message to the patch's handler.
 */
#include "messages/CMCurrentNotesDump.h"

#include "portable/Patch/CPatch.h"

void CMCurrentNotesDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleCurrentNotesDump(*this);
}
