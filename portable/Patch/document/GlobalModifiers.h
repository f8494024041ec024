#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/document/CPatch.h"

#include <array>
#include <optional>
#include <span>

// The arithmetic of a patch's global modifiers: which parameter kinds
// (SParamInfo::kind) each modifier moves, in the order it applies them, and
// how a modifier m (-50..+50) moves a value between 0 and the parameter's
// maximum. A kind belongs to at most one modifier.
namespace GlobalModifiers
{
inline constexpr std::array<NSVostrane::u8, 1> kAttack{11};
inline constexpr std::array<NSVostrane::u8, 2> kDecay{12, 16};
inline constexpr std::array<NSVostrane::u8, 1> kSustain{13};
inline constexpr std::array<NSVostrane::u8, 1> kRelease{14};
inline constexpr std::array<NSVostrane::u8, 3> kLfoRate{22, 65, 136};
inline constexpr std::array<NSVostrane::u8, 2> kResonance{18, 135};
inline constexpr std::array<NSVostrane::u8, 5> kTimbre{5, 6, 17, 34, 139};
inline constexpr std::array<NSVostrane::u8, 2> kEffect{41, 131};

// The kinds of one modifier.
constexpr std::span<NSVostrane::u8 const> KindsOf(CPatch::EGlobalModifier modifier)
{
    switch (modifier)
    {
    case CPatch::kAttack:
        return kAttack;
    case CPatch::kDecay:
        return kDecay;
    case CPatch::kSustain:
        return kSustain;
    case CPatch::kRelease:
        return kRelease;
    case CPatch::kLfoRate:
        return kLfoRate;
    case CPatch::kResonance:
        return kResonance;
    case CPatch::kTimbre:
        return kTimbre;
    case CPatch::kEffect:
        return kEffect;
    }
    return {};
}

// The modifier that moves parameters of the kind; none for any other kind.
constexpr std::optional<CPatch::EGlobalModifier> ModifierOfKind(int kind)
{
    for (std::size_t m = 0; m < CPatch::kNoOfGlobalModifiers; ++m)
    {
        const auto modifier = static_cast<CPatch::EGlobalModifier>(m);
        for (NSVostrane::u8 k : KindsOf(modifier))
        {
            if (k == kind)
            {
                return modifier;
            }
        }
    }
    return std::nullopt;
}
// The value a modifier makes of an untouched value b: m > 0 moves it the
// fraction m / 50 of the way up to the maximum, m < 0 scales it down by
// (m + 50) / 50; computed in double precision, truncated toward zero, then
// held to 0..maximum.
NSVostrane::u8 ModifiedValue(NSVostrane::u8 untouched, NSVostrane::u8 maximum, int modifier);

// The inverse: the untouched value from which the modifier gives the value,
// held to 0..maximum (the raw inverse leaves it, and its low byte would
// wrap). None at -50 and +50, where every untouched value gives 0 or the
// maximum and the inverse divides by zero: the caller keeps the value it has.
std::optional<NSVostrane::u8> UntouchedValue(NSVostrane::u8 value, NSVostrane::u8 maximum,
                                             int modifier);
} // namespace GlobalModifiers
