#include "messages/patch/CMMutaClearIndivid.h"

#include "portable/Dialogs/Mutator/CMutaSynthData.h"
#include "portable/Patch/document/CPatch.h"

void CMMutaClearIndivid::UseOnPatch(CPatch& patch) const
{
    if (CMutaSynthData* data = patch.FindMutaSynthData())
        data->ReceiveMutaClearIndividMolecule(*this);
}
