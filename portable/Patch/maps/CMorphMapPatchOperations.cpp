/*
 * Holds the map operations that need the full patch class: one drops morphs whose parameter the
 * patch rejects, the other asks for a new copy of the map. Sending a request leaves the dirty flag
 * set, so each further call while the map is dirty sends another.
 */
#include "messages/CBubble.h"
#include "messages/patch/CMMorphMapRequest.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/XPMapError.h"

#include <memory>
#include <tuple>
#include <vector>

void CMorphMap::ValidateAndRepairMap(CPatch const& patch)
{
    // Collected first: removing a morph would end the walk over its list.
    std::vector<std::tuple<unsigned char, NSFile_V7::CParamSpec, TMorphGroup>> invalid;
    for (CParamSettingIdIterator variation(*this); !variation.IsAtEnd(); ++variation)
    {
        for (CMorphSpecIterator morph(*this, *variation); !morph.IsAtEnd(); ++morph)
        {
            const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                             morph.GetParamNo());
            if (!patch.IsParamValid(spec))
                invalid.emplace_back(*variation, spec, morph.GetMorphGroup());
        }
    }
    // Each entry holds its own variation, spec and group, so the removals need nothing from the
    // iterators above.
    for (auto const& [variation, spec, group] : invalid)
        RemoveMorph(variation, spec, group);
    if (!invalid.empty())
        throw XPMapError(XPMapError::kMorphMap);
}

bool CMorphMap::SendRequestBubble(CPatch const& patch) const
{
    if (!IsDirty())
        return false;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMMorphMapRequest>());
    patch.CleanerBubbleOutput(bubble);
    return true;
}
