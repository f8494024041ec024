/*
 * Looks up the top patch afresh on each call, so no pointer is kept and a change of top patch
 * counts at once. With no patch manager or top patch, the queries give false or null and the focus
 * call does nothing.
 */
#include "portable/Dialogs/Mutator/MutaHelpers.h"

#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

namespace
{
CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}
} // namespace

bool MutaHelpers::IsMutaSynthDataAvailable()
{
    CPatch const* patch = TopPatch();
    return patch != nullptr && !patch->IsPatchDirty();
}

bool MutaHelpers::IsCommunicationAvailable()
{
    CPatch const* patch = TopPatch();
    return patch != nullptr && !patch->IsLocked();
}

CMutaSynthData* MutaHelpers::GetMutaSynthData()
{
    CPatch* patch = TopPatch();
    return patch != nullptr ? &patch->GetMutaSynthData() : nullptr;
}

void MutaHelpers::SetFocusedVariation(std::uint8_t variation)
{
    if (CPatch* patch = TopPatch())
        patch->InternalSetFocusedParamSetting(variation);
}

bool MutaHelpers::DoesMutaBoxHaveData(CMutaBoxSpec const& box)
{
    // Needed besides the null check below, because GetMutaSynthData also returns the data of a
    // dirty patch.
    if (!IsMutaSynthDataAvailable())
        return false;
    CMutaSynthData const* data = GetMutaSynthData();
    return data != nullptr && data->Exists(box);
}
