/*
 * Applies a dump of held notes by passing it to the patch.
 */
#include "messages/patch/CMCurrentNotesDump.h"

#include "portable/Patch/document/CPatch.h"

void CMCurrentNotesDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleCurrentNotesDump(*this);
}
