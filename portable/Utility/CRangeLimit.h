#pragma once

#include "portable/Utility/CRangeABC.h"
#include "portable/Utility/RangeTags.h"

#include <compare>

// A value within kLower..kUpper whose out-of-range inputs are clamped
// silently (flash banks and locations).
template <class T, T kLower, T kUpper, class TTag>
class CRangeLimit : public CRangeABC<T, kLower, kUpper, TagDoNotAssert>
{
public:
    constexpr CRangeLimit() = default;
    constexpr explicit CRangeLimit(T v) : CRangeABC<T, kLower, kUpper, TagDoNotAssert>(v) {}

    friend constexpr bool operator==(const CRangeLimit& a, const CRangeLimit& b)
    {
        return a.fValue == b.fValue;
    }
    friend constexpr auto operator<=>(const CRangeLimit& a, const CRangeLimit& b)
    {
        return a.fValue <=> b.fValue;
    }
};
