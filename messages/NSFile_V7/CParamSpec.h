#pragma once

#include "messages/NSFile_V7/EContext.h"

#include <compare>

namespace NSFile_V7
{
// One parameter of one module of one area; ordered by context, then module
// id, then parameter number.
class CParamSpec
{
public:
    EContext fContext = kVoiceArea;
    unsigned char fModuleId = 0;
    unsigned char fParamNumber = 0;

    // Where a patch's focus starts: the first parameter of the patch
    // settings' first module.
    static const CParamSpec kDefaultFocus;

    constexpr CParamSpec() = default;
    constexpr CParamSpec(EContext context, unsigned char moduleId, unsigned char paramNumber)
        : fContext(context), fModuleId(moduleId), fParamNumber(paramNumber)
    {
    }

    friend constexpr bool operator==(const CParamSpec&, const CParamSpec&) = default;
    friend constexpr auto operator<=>(const CParamSpec&, const CParamSpec&) = default;
};

inline constexpr CParamSpec CParamSpec::kDefaultFocus{kPatchSettings, 1, 0};
} // namespace NSFile_V7
