#pragma once

#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/ECableColor.h"

namespace NSFile_V7
{
// A cable between two connectors (version-7 documents). Two segments are
// equal when they join the same two connectors, in either order; the colour
// is ignored.
class CCableSegmentSpec
{
public:
    ECableColor fColor = kCableColor6;
    CConnector fEndA;
    CConnector fEndB;

    constexpr CCableSegmentSpec() = default;
    constexpr CCableSegmentSpec(const CConnector& endA, const CConnector& endB, ECableColor color)
        : fColor(color), fEndA(endA), fEndB(endB)
    {
    }

    friend constexpr bool operator==(const CCableSegmentSpec& a, const CCableSegmentSpec& b)
    {
        return (a.fEndA == b.fEndA && a.fEndB == b.fEndB) ||
               (a.fEndA == b.fEndB && a.fEndB == b.fEndA);
    }
};
} // namespace NSFile_V7
