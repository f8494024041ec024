#pragma once

#include "portable/Utility/CRangeABC.h"
#include "portable/Utility/RangeTags.h"

#include <compare>

// A value within kLower..kUpper, every one of them real (slot, port, port
// type). Values of one tag compare by their numbers; types of different tags
// neither convert into each other nor compare.
template <class T, T kLower, T kUpper, class TTag>
class CRange : public CRangeABC<T, kLower, kUpper, TagDoAssert>
{
public:
    constexpr CRange() = default;
    constexpr explicit CRange(T v) : CRangeABC<T, kLower, kUpper, TagDoAssert>(v) {}

    friend constexpr bool operator==(const CRange& a, const CRange& b)
    {
        return a.fValue == b.fValue;
    }
    friend constexpr auto operator<=>(const CRange& a, const CRange& b)
    {
        return a.fValue <=> b.fValue;
    }
};
