/*
 * Does 32-bit arithmetic by widening to 64 bits or computing unsigned, then folding the result
 * back through Wrap, so that signed overflow does not arise. Integer divisors of zero are caught
 * in Quotient and Remainder, or before the division. The alignment and rounding functions build on
 * each other, with AlignValueDownwards at the bottom.
 */
#include "Vostrane/Core/support/ArithmeticHelpers.h"

#include <cmath>
#include <limits>

namespace NSVostrane
{

namespace
{
constexpr s32 kMinS32 = std::numeric_limits<s32>::min();

s32 Wrap(s64 v)
{
    return static_cast<s32>(static_cast<u32>(v));
}

// Truncating division that answers 0 for a zero divisor and wraps the one
// quotient that does not fit (the most negative value divided by -1).
s32 Quotient(s32 v, s32 d)
{
    if (d == 0)
    {
        return 0;
    }
    // Widened because the most negative value divided by -1 is undefined in 32 bits.
    return Wrap(static_cast<s64>(v) / d);
}

s32 Remainder(s32 v, s32 d)
{
    // The remainder takes the sign of v, which the alignment functions rely on.
    return d == 0 ? 0 : static_cast<s32>(static_cast<s64>(v) % d);
}

// A float truncated toward zero, held to the 32-bit range (NaN gives 0).
s32 TruncateFloat(float f)
{
    // NaN must go first: it fails both range tests below and would reach an undefined cast.
    if (std::isnan(f))
    {
        return 0;
    }
    // The bound is 2^31 because float holds it exactly but cannot hold 2^31 - 1.
    if (f >= 2147483648.0f)
    {
        return std::numeric_limits<s32>::max();
    }
    if (f < -2147483648.0f)
    {
        return kMinS32;
    }
    return static_cast<s32>(f);
}
} // namespace

s32 Min(s32 a, s32 b)
{
    return a < b ? a : b;
}
s32 Max(s32 a, s32 b)
{
    return a > b ? a : b;
}
s32 AbsoluteValue(s32 a)
{
    return a < 0 ? Wrap(-static_cast<s64>(a)) : a;
}

s32 ClipValue(s32 v, s32 low, s32 high)
{
    if (v < low)
    {
        return low;
    }
    return Min(v, high);
}

s32 WrapValue(s32 v, s32 low, s32 high)
{
    const s64 width = static_cast<s64>(high) - low;
    if (width <= 0)
    {
        return low;
    }
    s64 distance = (static_cast<s64>(v) - low) % width;
    // C++ remainders keep the dividend's sign: -1 in [0, 10) gives -1, and adding the width gives
    // 9.
    if (distance < 0)
    {
        distance += width;
    }
    return static_cast<s32>(low + distance);
}

s32 ScaleValue(s32 v, s32 mul, s32 div)
{
    const u32 product = static_cast<u32>(v) * static_cast<u32>(mul);
    const s32 half = div >> 1; // rounds toward minus infinity
    // Adding half the divisor first rounds positive values to nearest: 5 * 3 / 2 is (15 + 1) / 2 =
    // 8.
    return Quotient(static_cast<s32>(product + static_cast<u32>(half)), div);
}

s32 Scale32BitValue(s32 v, s32 mul, s32 div)
{
    return TruncateFloat(static_cast<float>(v) * static_cast<float>(mul) / static_cast<float>(div));
}

s32 Scale32BitValueRoundUp(s32 v, s32 mul, s32 div)
{
    const s32 q = Scale32BitValue(v, mul, div);
    const float product = static_cast<float>(v) * static_cast<float>(mul);
    return product > static_cast<float>(div) * static_cast<float>(q) ? Wrap(s64{q} + 1) : q;
}

u16 ScaleWithFraction(u16 v, u16 div, u16 scale, u16* fraction)
{
    if (div == 0)
    {
        *fraction = 0;
        return 0;
    }
    // With v 7, div 2 and scale 100, q is 3 and the fraction is 700 / 2 - 300 = 50.
    const u32 q = v / div;
    *fraction = static_cast<u16>(static_cast<u32>(v) * scale / div - scale * q);
    return static_cast<u16>(q);
}

s32 AlignValueDownwards(s32 v, s32 a)
{
    const s32 r = Remainder(v, a);
    if (r == 0)
    {
        return v;
    }
    // For negative v the remainder is negative too: -5 with a 4 has r = -1 and gives -5 - 3 = -8.
    return v >= 0 ? v - r : Wrap(s64{v} - (s64{a} + r));
}

s32 AlignValueUpwards(s32 v, s32 a)
{
    const s32 r = Remainder(v, a);
    if (r <= 0)
    {
        return v;
    }
    return Wrap(s64{v} + a - r);
}

s32 DivideAndRoundUp(s32 v, s32 d)
{
    const s32 divisor = d == 0 ? 1 : d;
    const s32 q = Quotient(v, divisor);
    // Multiplying back detects a remainder: 7 / 2 gives q = 3, and 7 > 6 makes it 4.
    return s64{v} > s64{divisor} * q ? Wrap(s64{q} + 1) : q;
}

s32 AlignValueWithRound(s32 v, s32 a)
{
    const s64 t = v >= 1 ? s64{v} + a / 2 : s64{v} - a / 2;
    return AlignValueDownwards(Wrap(t), a);
}

s32 RoundValue(s32 v, u32 a)
{
    const s32 alignment = static_cast<s32>(a);
    if (v < 0)
    {
        // Rounds the magnitude and restores the sign: -5 to a multiple of 4 gives -4, where
        // AlignValueWithRound alone would give -8.
        return Wrap(-s64{AlignValueWithRound(Wrap(-s64{v}), alignment)});
    }
    return AlignValueWithRound(v, alignment);
}

s8 ToPowerOf2(s32 v)
{
    if (v == 0)
    {
        return -1;
    }
    s8 halvings = 0;
    while (v > 1)
    {
        v /= 2;
        ++halvings;
    }
    return halvings;
}

u32 LongToPower2(u32 v)
{
    if (v == 0)
    {
        return 0x80000000u;
    }
    // For example, 100 takes 6 halvings to reach 1, so the answer is 64.
    return 1u << ToPowerOf2(static_cast<s32>(v));
}

bool IsOverlap(s32 a1, s32 a2, s32 b1, s32 b2)
{
    // Ranges that only touch do not overlap: [0, 4) and [4, 8) fail the first test.
    return a2 > b1 && b2 > a1;
}

bool IsValueWithinTolerance(s32 a, s32 b, s32 tol)
{
    return Max(Wrap(s64{a} - b), Wrap(s64{b} - a)) <= tol;
}

} // namespace NSVostrane
