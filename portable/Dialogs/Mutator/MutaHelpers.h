#pragma once

#include "portable/Patch/mutator/CMutaBoxSpec.h"

#include <cstdint>

class CMutaSynthData;

// What the mutator's window and the patch window's mutator keys ask of the
// top patch (CPatchManager::GetTopPatch). Main thread only.
namespace MutaHelpers
{
// A top patch exists and is not dirty.
bool IsMutaSynthDataAvailable();
// A top patch exists and is not locked.
bool IsCommunicationAvailable();
// The top patch's mutator data, made on first use; none without a top patch.
CMutaSynthData* GetMutaSynthData();
// Focuses variation v of the top patch as an undoable edit; nothing without
// a top patch.
void SetFocusedVariation(std::uint8_t variation);
// The box holds an individual; false while the mutator data is unavailable.
bool DoesMutaBoxHaveData(CMutaBoxSpec const& box);
} // namespace MutaHelpers
