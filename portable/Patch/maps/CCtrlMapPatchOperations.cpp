/*
 * Checks the controller map against its patch and asks for a dump while the map is dirty; sending
 * the request leaves the flag set, and ReceiveDumpMolecule clears it.
 */
#include "messages/CBubble.h"
#include "messages/patch/CMCtrlMapRequest.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Utility/XPMapError.h"

#include <memory>

void CCtrlMap::ValidateAndRepairMap(CPatch const& patch)
{
    bool removed = RemoveDuplicateItems();
    for (auto it = begin(); it != end();)
    {
        const TCtrl ctrl(it->second);
        if (patch.IsParamValid(it->first) &&
            (MIDICtrl::IsValid(ctrl) || MIDICtrl::IsPreAssigned(ctrl)))
        {
            ++it;
        }
        else
        {
            // erase hands back the entry after the removed one; the old iterator is invalid by
            // then and must not be advanced.
            it = erase(it);
            removed = true;
        }
    }
    if (removed)
        throw XPMapError(XPMapError::kCtrlMap);
}

bool CCtrlMap::SendRequestBubble(CPatch const& patch) const
{
    if (!IsDirty())
        return false;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMCtrlMapRequest>());
    patch.CleanerBubbleOutput(bubble);
    return true;
}
