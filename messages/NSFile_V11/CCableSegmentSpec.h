#pragma once

#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V7/CConnector.h"

namespace NSFile_V11
{
// A cable between two connectors. Two segments are equal when they join the
// same two connectors, in either order; the colour is ignored.
class CCableSegmentSpec
{
public:
    ECableColor fColor = kCableColor6;
    NSFile_V7::CConnector fEndA;
    NSFile_V7::CConnector fEndB;

    constexpr CCableSegmentSpec() = default;
    constexpr CCableSegmentSpec(const NSFile_V7::CConnector& endA,
                                const NSFile_V7::CConnector& endB, ECableColor color)
        : fColor(color), fEndA(endA), fEndB(endB)
    {
    }

    friend constexpr bool operator==(const CCableSegmentSpec& a, const CCableSegmentSpec& b)
    {
        return (a.fEndA == b.fEndA && a.fEndB == b.fEndB) ||
               (a.fEndA == b.fEndB && a.fEndB == b.fEndA);
    }
};
} // namespace NSFile_V11
