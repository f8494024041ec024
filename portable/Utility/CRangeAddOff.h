#pragma once

#include "portable/Utility/CRangeABC.h"
#include "portable/Utility/RangeTags.h"

#include <compare>

// A value 0..kN that may also be "none": kN + 1 (no slot, no morph group, no
// controller, no knob). Any value above kN becomes none.
template <class T, T kLower, T kN, class TTag>
class CRangeAddOff : public CRangeABC<T, kLower, static_cast<T>(kN + 1), TagDoNotAssert>
{
    using Base = CRangeABC<T, kLower, static_cast<T>(kN + 1), TagDoNotAssert>;
    static_assert(kN + 1 > kN, "the none value must fit into T");

public:
    static constexpr T kNone = static_cast<T>(kN + 1);

    constexpr CRangeAddOff() = default;
    constexpr explicit CRangeAddOff(T v) : Base(v) {}

    friend constexpr bool operator==(const CRangeAddOff& a, const CRangeAddOff& b)
    {
        return a.fValue == b.fValue;
    }
    friend constexpr auto operator<=>(const CRangeAddOff& a, const CRangeAddOff& b)
    {
        return a.fValue <=> b.fValue;
    }
};
