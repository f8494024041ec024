#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Small integer arithmetic on signed 32-bit values: clamping, wrapping,
// scaling and alignment. A zero divisor, alignment or range width is the
// caller's fault; these functions then answer a harmless value (the input,
// the low bound or 0) rather than fail.
namespace NSVostrane
{

s32 Min(s32 a, s32 b);
s32 Max(s32 a, s32 b);

// The most negative value comes back as itself.
s32 AbsoluteValue(s32 a);

// low when v < low, else the smaller of v and high.
s32 ClipValue(s32 v, s32 low, s32 high);

// v wrapped into [low, high): low + ((v - low) mod (high - low)) with the
// remainder taken non-negative. Needs high > low (else answers low).
s32 WrapValue(s32 v, s32 low, s32 high);

// (v * mul + div / 2) / div: product and sum modulo 2^32, div / 2 rounded
// toward minus infinity, the quotient truncated toward zero.
s32 ScaleValue(s32 v, s32 mul, s32 div);

// v * mul / div in single precision, truncated toward zero.
s32 Scale32BitValue(s32 v, s32 mul, s32 div);

// As Scale32BitValue, plus 1 when v * mul > div * q (single precision).
s32 Scale32BitValueRoundUp(s32 v, s32 mul, s32 div);

// q = v / div; *fraction := v * scale / div - scale * q; answers q.
u16 ScaleWithFraction(u16 v, u16 div, u16 scale, u16* fraction);

// The multiple of a at or below v (v < 0 moves away from zero).
s32 AlignValueDownwards(s32 v, s32 a);

// The multiple of a at or above v for v >= 0; a negative v that is not a
// multiple comes back unchanged.
s32 AlignValueUpwards(s32 v, s32 a);

// v / d rounded up when the division leaves a remainder (for v >= 0); a
// divisor of 0 counts as 1.
s32 DivideAndRoundUp(s32 v, s32 d);

// AlignValueDownwards(t, a) with t = v + a / 2 for v >= 1, v - a / 2 for v <= 0.
s32 AlignValueWithRound(s32 v, s32 a);

// v rounded to a multiple of a, halves away from zero.
s32 RoundValue(s32 v, u32 a);

// -1 for 0; else the number of halvings that bring v to 1 or below
// (floor(log2 v) for v >= 1, 0 for negative v).
s8 ToPowerOf2(s32 v);

// 0x80000000 for 0; else the largest power of two not above v for v in
// 1..2^31-1, and 1 for v of 2^31 and above.
u32 LongToPower2(u32 v);

// The half-open ranges [a1, a2) and [b1, b2) overlap.
bool IsOverlap(s32 a1, s32 a2, s32 b1, s32 b2);

// The larger of a - b and b - a (modulo 2^32, compared as signed) is at most tol.
bool IsValueWithinTolerance(s32 a, s32 b, s32 tol);

} // namespace NSVostrane
