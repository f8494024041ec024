#pragma once

// The common base of the range types: one value of T held within
// kLower..kUpper. Every value that enters it is clamped into that range,
// never rejected (values come from received messages, documents and user
// choices). TAssert is TagDoAssert or TagDoNotAssert; both behave the same.
template <class T, T kLower, T kUpper, class TAssert> class CRangeABC
{
    static_assert(kLower <= kUpper);

public:
    // The number itself; users read it directly.
    T fValue = kLower;

    constexpr CRangeABC() = default;
    constexpr explicit CRangeABC(T v) { AssignFromType(v); }

    constexpr void AssignFromType(T v)
    {
        if (v > kUpper)
        {
            fValue = kUpper;
        }
        else if (v < kLower)
        {
            fValue = kLower;
        }
        else
        {
            fValue = v;
        }
    }

    // Steps up by one, never beyond the upper bound (it stays there), and
    // returns the value before the step.
    constexpr T operator++(int)
    {
        const T old = fValue;
        if (fValue < kUpper)
        {
            fValue = static_cast<T>(fValue + 1);
        }
        return old;
    }

    static constexpr T GetLowerBound() { return kLower; }
    static constexpr T GetUpperBound() { return kUpper; }
};
