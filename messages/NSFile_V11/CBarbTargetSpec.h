#pragma once

#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Utility/CRangeAddOff.h"

#include <compare>

namespace NSFile_V11
{
// What a knob controls: a parameter (or LED) of a module, in a slot or, in a
// patch's own knob map, in no slot (4). Ordered by slot, then parameter
// (context, module, number), then assign type.
class CBarbTargetSpec
{
public:
    using TSlot = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;

    NSFile_V7::CParamSpec fParamSpec;
    EDeviceAssignType fAssignType = kAssignParameter;
    TSlot fSlot{TSlot::kNone};

    constexpr CBarbTargetSpec() = default;
    constexpr explicit CBarbTargetSpec(const NSFile_V7::CParamSpec& param) : fParamSpec(param) {}
    constexpr CBarbTargetSpec(TSlot slot, const NSFile_V7::CParamSpec& param)
        : fParamSpec(param), fSlot(slot)
    {
    }
    constexpr CBarbTargetSpec(NSFile_V7::EContext context, unsigned char moduleId,
                              unsigned char paramNumber, EDeviceAssignType assignType)
        : fParamSpec(context, moduleId, paramNumber), fAssignType(assignType)
    {
    }
    constexpr CBarbTargetSpec(TSlot slot, NSFile_V7::EContext context, unsigned char moduleId,
                              unsigned char paramNumber, EDeviceAssignType assignType)
        : fParamSpec(context, moduleId, paramNumber), fAssignType(assignType), fSlot(slot)
    {
    }

    friend constexpr bool operator==(const CBarbTargetSpec&, const CBarbTargetSpec&) = default;
    friend constexpr std::strong_ordering operator<=>(const CBarbTargetSpec& a,
                                                      const CBarbTargetSpec& b)
    {
        if (const auto c = a.fSlot <=> b.fSlot; c != 0)
        {
            return c;
        }
        if (const auto c = a.fParamSpec <=> b.fParamSpec; c != 0)
        {
            return c;
        }
        return a.fAssignType <=> b.fAssignType;
    }
};
} // namespace NSFile_V11
