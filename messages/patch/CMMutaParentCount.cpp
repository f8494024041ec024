/*
 * Hands the parent count to the patch under its own type.
 */
#include "messages/patch/CMMutaParentCount.h"

#include "portable/Patch/document/CPatch.h"

void CMMutaParentCount::UseOnPatch(CPatch& patch) const
{
    patch.HandleMutaParentCountMolecule(*this);
}
