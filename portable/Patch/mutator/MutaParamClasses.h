#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// How the patch mutator treats a parameter, by its parameter type (the
// catalogue's SParamInfo::kind, 0..255): its mutation class and its value
// curve. Both tables are built here, at compile time, from the type lists
// below.
namespace MutaParamClasses
{
// A class entry: a class bit 0..5 of the lock and solo masks, or one of these.
constexpr std::int8_t kNeverMutated = -2;
constexpr std::int8_t kUnclassified = -1;

// Mask bits decided by the module's type instead of the parameter's.
constexpr std::int32_t kDelaysBit = 6;
constexpr std::int32_t kEffectsBit = 7;

// Types the mutator never changes (switches, modes, routings and the like).
inline constexpr std::uint8_t kNeverMutatedTypes[] = {
    0,   8,   9,   10,  20,  21,  24,  25,  30,  31,  32,  36,  44,  49,  50,  52,  55,
    59,  61,  62,  64,  69,  70,  72,  74,  75,  85,  91,  93,  94,  95,  96,  99,  103,
    106, 111, 112, 114, 116, 117, 123, 124, 125, 126, 128, 129, 132, 133, 144, 145, 159};
static_assert(std::size(kNeverMutatedTypes) == 51);

// The parameter types of class bits 0 to 5: oscillator frequency, fine
// tuning, a class without its own control, envelopes, sequencer values and
// sequencer events.
inline constexpr std::uint8_t kClass0Types[] = {2, 4, 79, 80, 86, 87};
inline constexpr std::uint8_t kClass1Types[] = {3, 88};
inline constexpr std::uint8_t kClass2Types[] = {58, 60, 63, 100};
inline constexpr std::uint8_t kClass3Types[] = {11, 12, 13, 14, 16, 71, 73, 82, 157, 158};
inline constexpr std::uint8_t kClass4Types[] = {48, 51};
inline constexpr std::uint8_t kClass5Types[] = {47};

// Module types whose every parameter is in the effects class (bit 7), and
// in the delays class (bit 6).
inline constexpr std::uint8_t kEffectsModules[] = {12, 63, 89, 94, 98, 118, 150, 167, 192};
inline constexpr std::uint8_t kDelaysModules[] = {172, 173, 174, 175, 176, 177, 178, 179, 181, 182};

// Curve classes 4 (about the middle), 2 (toward 0) and 3 (toward the top);
// the never-mutated types have class 0 and every other type class 1
// (linear).
inline constexpr std::uint8_t kCurve4Types[] = {2, 3, 12, 16, 37, 45, 63, 88, 121, 138, 155, 156};
inline constexpr std::uint8_t kCurve2Types[] = {5, 11, 14, 39, 54, 73, 81, 82, 101, 118, 153};
inline constexpr std::uint8_t kCurve3Types[] = {15};

constexpr std::array<std::int8_t, 256> MakeClassTable()
{
    std::array<std::int8_t, 256> table{};
    table.fill(kUnclassified);
    const auto set = [&table](auto const& types, std::int8_t cls)
    {
        for (std::uint8_t type : types)
            table[type] = cls;
    };
    set(kClass0Types, 0);
    set(kClass1Types, 1);
    set(kClass2Types, 2);
    set(kClass3Types, 3);
    set(kClass4Types, 4);
    set(kClass5Types, 5);
    for (std::uint8_t type : kNeverMutatedTypes)
        table[type] = kNeverMutated;
    return table;
}

constexpr std::array<std::uint8_t, 256> MakeCurveTable()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(1);
    for (std::uint8_t type : kNeverMutatedTypes)
        table[type] = 0;
    for (std::uint8_t type : kCurve2Types)
        table[type] = 2;
    for (std::uint8_t type : kCurve3Types)
        table[type] = 3;
    for (std::uint8_t type : kCurve4Types)
        table[type] = 4;
    return table;
}

template <std::size_t N> constexpr bool Contains(std::uint8_t const (&list)[N], std::uint8_t value)
{
    for (std::uint8_t entry : list)
        if (entry == value)
            return true;
    return false;
}

// Class of each parameter type.
inline constexpr std::array<std::int8_t, 256> kClassOfType = MakeClassTable();
// Curve class of each parameter type (for ApplyCurve).
inline constexpr std::array<std::uint8_t, 256> kCurveOfType = MakeCurveTable();

// Whether a parameter may change by Mutate and Randomize. The effective
// mask is the solo mask when any solo bit is set, else the lock mask. A
// locked module and a never-mutated type stay; an effects or delays module
// follows its module bit; a classified type follows its class bit; any other
// type changes only while nothing is soloed.
constexpr bool IsEnabled(std::uint8_t moduleType, std::uint8_t paramType, bool moduleLocked,
                         std::int32_t lockMask, std::int32_t soloMask)
{
    const std::int32_t mask = soloMask != 0 ? soloMask : lockMask;
    const std::int8_t cls = kClassOfType[paramType];
    if (moduleLocked || cls == kNeverMutated)
        return false;
    if (Contains(kEffectsModules, moduleType))
        return ((mask >> kEffectsBit) & 1) != 0;
    if (Contains(kDelaysModules, moduleType))
        return ((mask >> kDelaysBit) & 1) != 0;
    if (cls == kUnclassified)
        return soloMask == 0;
    return ((mask >> cls) & 1) != 0;
}
} // namespace MutaParamClasses
