/*
 * Sends the request to the mutator data found through the patch, not to the patch itself.
 */
#include "messages/patch/CMMutaClearIndivid.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

void CMMutaClearIndivid::UseOnPatch(CPatch& patch) const
{
    if (CMutaSynthData* data = patch.FindMutaSynthData())
        data->ReceiveMutaClearIndividMolecule(*this);
}
