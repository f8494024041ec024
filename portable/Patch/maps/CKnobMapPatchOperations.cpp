/*
 * Removes the knob assignments that IsTargetValid rejects for the patch, and asks for a dump while
 * the map is dirty.
 */
#include "messages/CBubble.h"
#include "messages/patch/CMKnobMapRequest.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Utility/XPMapError.h"

#include <memory>

namespace
{

bool IsTargetValid(const CPatch& patch, const NSFile_V11::CBarbTargetSpec& target)
{
    const NSFile_V7::CParamSpec& spec = target.fParamSpec;
    switch (target.fAssignType)
    {
    case NSFile_V11::kAssignParameter:
        return patch.IsParamValid(spec);
    case NSFile_V11::kAssignLED:
    {
        // An LED number counts the type's LEDs, not its parameters.
        if (spec.fContext > NSFile_V7::kPatchSettings)
            return false;
        const CModule* module = patch.GetPatchData(spec.fContext).GetModule(spec.fModuleId);
        // The null test must come first, as the module may be gone from its area. Numbers start at
        // 0: with two LEDs, 0 and 1 pass and 2 fails, and a type without LEDs passes none.
        return module != nullptr && spec.fParamNumber < module->GetBuilder().GetLedCount();
    }
    }
    // An assign type other than the two above ends here, so its entry is removed.
    return false;
}

} // namespace

void CKnobMap::ValidateAndRepairMap(const CPatch& patch)
{
    bool removed = RemoveDuplicateItems();
    for (CMapIterator it(*this); !it.IsAtEnd();)
    {
        if (IsTargetValid(patch, *it))
        {
            ++it;
        }
        else
        {
            // There is no ++it on this branch: the loop relies on Remove leaving the iterator at
            // the next entry, which would otherwise be skipped unchecked.
            it.Remove();
            removed = true;
        }
    }
    if (removed)
        throw XPMapError(XPMapError::kKnobMap);
}

bool CKnobMap::SendRequestBubble(const CPatch& patch) const
{
    if (!IsDirty())
        return false;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMKnobMapRequest>());
    patch.CleanerBubbleOutput(bubble);
    return true;
}
