/*
 * Turns the marker message into a focus change on the patch's mutator data.
 */
#include "messages/patch/CMMutaSetMarker.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

void CMMutaSetMarker::UseOnPatch(CPatch& patch) const
{
    CMutaSynthData* data = patch.FindMutaSynthData();
    if (data == nullptr)
        return;
    switch (fTarget)
    {
    case kTargetPopulation:
        data->SetFocus({kMutaBoxPopulation, fIndex});
        return;
    case kTargetStorage:
        data->SetFocus({kMutaBoxStorage, fIndex});
        return;
    case kTargetNone:
        break;
    }
    // Reached by kTargetNone and by a target value outside the enum.
    data->ClearFocus();
}
