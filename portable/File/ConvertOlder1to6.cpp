// The conversion steps of the older instrument generation from data version
// 1 to 6: each copies the patch, rewrites parameter values of certain module
// types (the generation's own type numbers) with their morphs, and rebuilds
// the morph map from the parameters.

#include "portable/File/CFileConverter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

using NSFile_V1::CModule;
using NSFile_V1::CModuleMap;
using NSFile_V1::CParam;

namespace
{
using TTable = std::array<unsigned char, 128>;

// clang-format off: the tables keep the rows of 16 entries of their source.
constexpr TTable gTable1{
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,   0,   0,   0,  0,  0,  0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,   1,   1,   1,   1,  1,  1,  1,  1,
    1,  1,  1,  2,  2,  2,  2,  2,  2,  2,  2,  2,  3,  3,   3,   3,   3,   3,  4,  4,  4,  4,
    5,  5,  5,  5,  6,  6,  6,  7,  7,  7,  8,  8,  9,  9,   10,  10,  11,  12, 12, 13, 14, 14,
    15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 28, 29, 31,  33,  35,  37,  39, 41, 43, 45, 48,
    51, 54, 57, 60, 63, 67, 70, 74, 78, 83, 87, 92, 97, 103, 109, 115, 121, 127};

// The entries never fall from one index to the next, so an upward morph cannot turn downward here.
// Neighbouring values can share a result: 0, 1 and 2 all become 0.
constexpr TTable gTable2{
    0,   0,   0,   2,   5,   6,   8,   10,  11,  12,  13,  14,  15,  16, 17, 18, 19,  19,  20,
    21,  22,  22,  23,  24,  25,  25,  26,  27,  27,  28,  29,  29,  30, 31, 31, 32,  33,  33,
    34,  35,  35,  36,  37,  37,  38,  39,  40,  40,  41,  42,  42,  43, 44, 44, 45,  46,  47,
    47,  48,  49,  50,  50,  51,  52,  53,  53,  54,  55,  56,  56,  57, 58, 59, 60,  61,  61,
    62,  63,  64,  65,  66,  67,  68,  69,  70,  70,  71,  72,  73,  74, 75, 76, 77,  78,  80,
    81,  82,  83,  84,  85,  86,  87,  89,  90,  91,  92,  94,  95,  96, 98, 99, 100, 102, 103,
    105, 106, 108, 109, 111, 113, 114, 116, 118, 119, 121, 123, 125, 127};

// gTable3 and gTable4 of the step hold the same entries.
constexpr TTable gTable3{
    39, 40, 40,  41,  41,  42,  43,  43,  44,  45,  45,  46,  46,  47, 47, 48, 49, 49, 50,
    50, 51, 51,  52,  53,  53,  54,  54,  55,  55,  56,  56,  57,  57, 58, 59, 59, 60, 60,
    61, 61, 62,  62,  63,  63,  64,  64,  65,  65,  66,  66,  67,  67, 68, 68, 69, 69, 70,
    70, 71, 71,  72,  72,  73,  73,  74,  74,  75,  75,  76,  76,  77, 77, 78, 78, 79, 79,
    80, 80, 81,  81,  82,  82,  83,  83,  84,  84,  85,  85,  86,  86, 87, 87, 88, 88, 89,
    89, 90, 90,  91,  91,  92,  92,  93,  93,  94,  94,  95,  95,  96, 96, 97, 97, 98, 98,
    99, 99, 100, 100, 101, 101, 102, 102, 103, 103, 104, 104, 104, 105};
// A second name for the same array, not a copy: an edit to gTable3 also changes what modules of
// type 50 get.
constexpr const TTable& gTable4 = gTable3;

// Used together with kDoubleTable2 to split one value in two. Up to 80 the entry is 17 plus half
// the value, rounded up; beyond that it is the value less 23. Below 80 two neighbours can thus
// share an entry, and the second table tells them apart: 9 gives 22 and 0, 10 gives 22 and 64.
constexpr TTable kDoubleTable1{
    17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24,  24,  25,  25,  26, 26, 27, 27, 28,
    28, 29, 29, 30, 30, 31, 31, 32, 32, 33, 33, 34, 34, 35,  35,  36,  36,  37, 37, 38, 38, 39,
    39, 40, 40, 41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 46,  46,  47,  47,  48, 48, 49, 49, 50,
    50, 51, 51, 52, 52, 53, 53, 54, 54, 55, 55, 56, 56, 57,  57,  58,  59,  60, 61, 62, 63, 64,
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,  79,  80,  81,  82, 83, 84, 85, 86,
    87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104};

// clang-format on

// 64 for every even value below 80 and from 80 on, 0 for every odd value
// below 80.
constexpr TTable kDoubleTable2 = []
{
    TTable table{};
    for (std::size_t v = 0; v < table.size(); ++v)
    {
        table[v] = v >= 80 || v % 2 == 0 ? 64 : 0;
    }
    return table;
}();

// Reverses the order of three choices: 0 becomes 2, 1 stays, 2 becomes 0.
constexpr std::array<unsigned char, 3> kSmallTable1{2, 1, 0};
// 3 and 4 both become 4, so no converted value is 3.
constexpr std::array<unsigned char, 5> kSmallTable2{0, 1, 2, 4, 4};

constexpr unsigned char kNoMorphGroup = 4;

// Looks at the group alone: a parameter in a group with an amount of 0 counts as morphed too.
bool IsMorphed(const CParam& param)
{
    return param.fMorphGroup != kNoMorphGroup;
}

// The value a morph reaches: value plus amount, computed signed and limited
// to 0..127, so that a negative amount larger than the value reaches 0
// rather than wrapping into a large value.
int MorphTarget(const CParam& param)
{
    // Value 10 with amount -30 gives 0, and value 100 with amount 50 gives 127. Callers check
    // IsValid first, since 255 is a marker and not a value to add to.
    return std::clamp(int(param.fValue) + param.fMorphAmount, 0, 127);
}

// With both arguments within 0..127 the difference lies within -127..127, which a signed char
// holds.
signed char Amount(int target, int value)
{
    return static_cast<signed char>(target - value);
}

// The operations of the steps on one parameter. A parameter without a value
// (255) is left alone by the mapping operations: it has nothing to map.
class CConvertBase
{
public:
    // Halves go up for negative numbers too: -2.5 becomes -2, where the standard library's round
    // gives -3.
    static double round(double x) { return std::floor(x + 0.5); }
    static double log2(double x) { return std::log(x) / std::log(2.0); }

    // New value and morph target through the table.
    template <std::size_t kSize>
    static void ConvTypeTable(CParam& param, const std::array<unsigned char, kSize>& table)
    {
        if (!param.IsValid())
        {
            return;
        }
        // The small tables have three and five entries, so both the value and the target are
        // limited to the last index before the lookup.
        constexpr int kLast = int(kSize) - 1;
        // Must be computed before the value is replaced, because MorphTarget reads the old value.
        // Through kSmallTable2, value 1 with amount 2 has target 3; the value stays 1, the target
        // becomes 4 and the new amount is 3.
        const int target = std::min(MorphTarget(param), kLast);
        param.fValue = table[std::min<int>(param.fValue, kLast)];
        // Outside a group the old amount is left as it was.
        if (IsMorphed(param))
        {
            param.fMorphAmount = Amount(table[target], param.fValue);
        }
    }

    // round(value * factor) + offset; a result outside 0..127 becomes 127.
    static void ConvType3(CParam& param, int offset, double factor)
    {
        if (!param.IsValid())
        {
            return;
        }
        const auto convert = [&](int v)
        {
            // The offset is added after the rounding, and a result below 0 also becomes 127, not
            // 0.
            const int result = int(round(v * factor)) + offset;
            return result < 0 || result > 127 ? 127 : result;
        };
        // The end point is converted on its own and the amount derived from it, so the limit can
        // shorten a morph. With offset 48 and factor 1, value 70 and amount 20 give value 118 and
        // target 127, hence amount 9.
        const int target = convert(MorphTarget(param));
        param.fValue = static_cast<unsigned char>(convert(param.fValue));
        if (IsMorphed(param))
        {
            param.fMorphAmount = Amount(target, param.fValue);
        }
    }

    // Takes the parameter out of its morph group; its value and its amount stay in place.
    static void ConvType4(CParam& param) { param.fMorphGroup = kNoMorphGroup; }
};

// Step 1 to 2 remaps parameter values by table or by a linear rule and takes some parameters out
// of their morph groups. Module types and cables stay as they are.
class CConvert1to2 : public CConvertBase
{
public:
    void Convert(CModuleMap& modules);
};

// Step 2 to 3 needs the header as well as the modules, because it resets two header fields.
class CConvert2to3 : public CConvertBase
{
public:
    void Convert(NSFile_V1::CHeader& header, CModuleMap& modules);

private:
    // Kind 1: the first small table, kind 2: the second; values and targets
    // are limited to the table's last index.
    static void ConvTypeTableSmall(CParam& param, int kind);
    // Spreads the first parameter's value over both parameters; whatever value the second held is
    // overwritten.
    static void ConvTypeTableDouble(CParam& first, CParam& second);
};

class CConvert3to4 : public CConvertBase
{
public:
    void Convert(CModuleMap& modules);

private:
    // which 0: an attack time, 1: a release time.
    static void ConvFromEnvFolToEnvFol2(CParam& param, int which);
};

// Step 4 to 5 swaps the halves of the phase parameters' range, inverts one parameter and sets
// another to a fixed value.
class CConvert4to5 : public CConvertBase
{
public:
    void Convert(CModuleMap& modules);

private:
    static void ConvTypePhase(CParam& param);
};

// Step 5 to 6 only sets fixed values, so it uses none of the mapping operations it inherits.
class CConvert5to6 : public CConvertBase
{
public:
    void Convert(CModuleMap& modules);
};

// Places 1 to 127 ascending; those from 45 up read as empty modules.
template <class TChange> void ForEachPlace(CModuleMap& modules, TChange change)
{
    // Place 0 is left out. Each place is visited once, so a module whose type the change rewrites
    // is not handled again under its new type.
    for (std::size_t place = 1; place < 128; ++place)
    {
        change(modules.GetModule(place));
    }
}

// Chooses the operations by module type; a type without a case passes unchanged. Within a case
// each operation works on a different parameter, so their order does not matter.
void CConvert1to2::Convert(CModuleMap& modules)
{
    ForEachPlace(modules,
                 [](CModule& module)
                 {
                     // The return type must be a reference: a lambda without it would return a
                     // copy, and the conversions would be lost.
                     const auto p = [&](std::size_t index) -> CParam&
                     { return module.GetParamAt(index); };
                     switch (module.GetType())
                     {
                     case 7:
                         ConvTypeTable(p(8), gTable1);
                         ConvTypeTable(p(5), gTable2);
                         ConvTypeTable(p(6), gTable2);
                         ConvTypeTable(p(7), gTable2);
                         break;
                     case 8:
                         ConvTypeTable(p(7), gTable1);
                         ConvTypeTable(p(4), gTable2);
                         ConvTypeTable(p(5), gTable2);
                         ConvTypeTable(p(6), gTable2);
                         break;
                     case 9:
                         ConvTypeTable(p(3), gTable2);
                         ConvTypeTable(p(4), gTable2);
                         break;
                     case 10:
                         ConvTypeTable(p(3), gTable1);
                         break;
                     case 11:
                     case 12:
                     case 13:
                         ConvTypeTable(p(2), gTable2);
                         break;
                     case 14:
                         ConvTypeTable(p(3), gTable2);
                         break;
                     case 16:
                     case 48:
                         ConvTypeTable(p(0), gTable3);
                         break;
                     case 24:
                     case 26:
                         ConvTypeTable(p(3), gTable2);
                         // Parameter 1 only leaves its morph group; its value is not converted.
                         ConvType4(p(1));
                         break;
                     case 25:
                         ConvTypeTable(p(6), gTable1);
                         ConvTypeTable(p(3), gTable2);
                         ConvType4(p(1));
                         break;
                     case 27:
                     case 28:
                     case 29:
                     case 30:
                     case 34:
                     case 80:
                         // The shift applies only when input 0 names module 0, a place the loop
                         // does not visit. Then 0..79 become 48..127, and higher values end at
                         // 127.
                         if (module.GetInput(0).fModule == 0)
                         {
                             ConvType3(p(0), 48, 1);
                         }
                         break;
                     case 50:
                         ConvTypeTable(p(1), gTable4);
                         break;
                     case 51:
                         // Scales so that 99 becomes 80; the highest value, 127, becomes 103.
                         ConvType3(p(6), 0, 0.8080808080808082);
                         ConvType3(p(5), 0, 0.8080808080808082);
                         break;
                     case 61:
                         // 31 becomes 124; from 32 on the product passes 127 and is held there.
                         ConvType3(p(1), 0, 4);
                         break;
                     case 72:
                         // 63 becomes 126; from 64 on the result is 127.
                         ConvType3(p(0), 0, 2);
                         break;
                     case 74:
                         ConvTypeTable(p(0), gTable1);
                         break;
                     default:
                         break;
                     }
                 });
}

// Any kind other than 1 selects the second table.
void CConvert2to3::ConvTypeTableSmall(CParam& param, int kind)
{
    if (kind == 1)
    {
        ConvTypeTable(param, kSmallTable1);
    }
    else
    {
        ConvTypeTable(param, kSmallTable2);
    }
}

// Both end points of a morph are split, so the two parameters together reach the old target. Value
// 9 with amount 1 becomes 22 and 0, its target 22 and 64: the first amount is 0 and the second 64.
// When the first parameter has no value, the second is not touched either.
void CConvert2to3::ConvTypeTableDouble(CParam& first, CParam& second)
{
    if (!first.IsValid())
    {
        return;
    }
    const int target = MorphTarget(first);
    // Kept because the next line overwrites the value while both lookups need the old one. It must
    // be at most 127, the last index of the two tables.
    const unsigned char value = first.fValue;
    first.fValue = kDoubleTable1[value];
    second.fValue = kDoubleTable2[value];
    if (IsMorphed(first))
    {
        // The second parameter joins the same group, so that one morph moves both parts. Without a
        // morph on the first, the second keeps its own group and amount.
        second.fMorphGroup = first.fMorphGroup;
        first.fMorphAmount = Amount(kDoubleTable1[target], first.fValue);
        second.fMorphAmount = Amount(kDoubleTable2[target], second.fValue);
    }
}

void CConvert2to3::Convert(NSFile_V1::CHeader& header, CModuleMap& modules)
{
    // Both fields become 0 whatever the source held.
    header.SetRetrigMode(0);
    header.SetOctaveShift(0);
    ForEachPlace(modules,
                 [](CModule& module)
                 {
                     switch (module.GetType())
                     {
                     case 14:
                         module.SetInputModule(3, 0);
                         break;
                     case 20:
                         ConvTypeTableSmall(module.GetParamAt(0), 1);
                         break;
                     case 26:
                         ConvTypeTableSmall(module.GetParamAt(2), 2);
                         break;
                     case 57:
                         module.SetParamValue(1, 0);
                         module.SetParamValue(0, 2);
                         break;
                     case 93:
                         // Type 93 merges into type 57. Parameter 1 keeps the two apart
                         // afterwards: 1 for a module that was type 93, 0 for one that was type 57
                         // already.
                         module.SetType(57);
                         module.SetParamValue(1, 1);
                         module.SetParamValue(0, 2);
                         break;
                     case 94:
                         module.SetParamValue(2, 0);
                         break;
                     case 95:
                         ConvTypeTableDouble(module.GetParamAt(0), module.GetParamAt(5));
                         module.SetParamValue(6, 1);
                         break;
                     default:
                         break;
                     }
                 });
}

// Turns the old value into a time by an exponential curve, then finds the new value on a
// logarithmic scale: 12 steps per doubling from 0.0005 for an attack, 20 steps per doubling from
// 0.04 for a release. The old value 64 gives about 0.17, which becomes 101 as an attack and 42 as
// a release.
void CConvert3to4::ConvFromEnvFolToEnvFol2(CParam& param, int which)
{
    if (!param.IsValid())
    {
        return;
    }
    const double base = which == 0 ? 0.0005 : 0.04;
    const double scale = which == 0 ? 12 : 20;
    const auto convert = [&](int v)
    {
        const double t = std::exp(0.0898189003583 * v) * 0.0005 + 0.0002 * v;
        // Times below the base have a negative logarithm and end at 0, as a release value of 0
        // does; long times end at 127, as the old value 127 does for both kinds.
        return std::clamp(int(round(log2(t / base) * scale)), 0, 127);
    };
    // Taken before the value is replaced. The amount is then stored without a look at the group;
    // an amount of 0 stays 0, since target and value convert alike.
    const int target = convert(MorphTarget(param));
    param.fValue = static_cast<unsigned char>(convert(param.fValue));
    param.fMorphAmount = Amount(target, param.fValue);
}

void CConvert3to4::Convert(CModuleMap& modules)
{
    ForEachPlace(modules,
                 [](CModule& module)
                 {
                     switch (module.GetType())
                     {
                     case 103:
                     case 104:
                         module.SetParamValue(4, 127);
                         break;
                     case 60:
                         // The type and the two time values have to change together: only modules
                         // that were type 60 hold times on the old curve, and those already of
                         // type 71 are left alone.
                         module.SetType(71);
                         ConvFromEnvFolToEnvFol2(module.GetParamAt(0), 0);
                         ConvFromEnvFolToEnvFol2(module.GetParamAt(1), 1);
                         break;
                     default:
                         break;
                     }
                 });
}

// Swaps the lower and upper half of the range: 0 becomes 64, 63 becomes 127, 64 becomes 0.
// Applying it twice gives the old value back.
void CConvert4to5::ConvTypePhase(CParam& param)
{
    if (!param.IsValid())
    {
        return;
    }
    const auto shift = [](int v) { return v < 64 ? v + 64 : v - 64; };
    // A morph that crosses the middle changes direction, because each end point moves on its own:
    // value 60 with amount 10 becomes 124 with target 6, hence amount -118.
    const int target = shift(MorphTarget(param));
    param.fValue = static_cast<unsigned char>(shift(param.fValue));
    if (IsMorphed(param))
    {
        param.fMorphAmount = Amount(target, param.fValue);
    }
}

void CConvert4to5::Convert(CModuleMap& modules)
{
    ForEachPlace(modules,
                 [](CModule& module)
                 {
                     switch (module.GetType())
                     {
                     case 24:
                         ConvTypePhase(module.GetParamAt(6));
                         break;
                     case 25:
                         ConvTypePhase(module.GetParamAt(2));
                         break;
                     case 80:
                         ConvTypePhase(module.GetParamAt(1));
                         break;
                     case 84:
                         // Computes 1 minus the value, which swaps 0 and 1. A value of 2 or more
                         // gives a negative result and so becomes 127.
                         ConvType3(module.GetParamAt(2), 1, -1);
                         break;
                     case 102:
                         module.SetParamValue(10, 127);
                         break;
                     default:
                         break;
                     }
                 });
}

// The old values of these parameters are not consulted; each is simply set to 0.
void CConvert5to6::Convert(CModuleMap& modules)
{
    ForEachPlace(modules,
                 [](CModule& module)
                 {
                     switch (module.GetType())
                     {
                     case 51:
                         module.SetParamValue(8, 0);
                         break;
                     case 66:
                         module.SetParamValue(4, 0);
                         break;
                     default:
                         break;
                     }
                 });
}

// Every record of the source into the target.
void Assign(const CFile1To6Base& source, CFile1To6Base* target)
{
    // The source is only read. A record added to CFile1To6Base needs a line here, or the next
    // version would start with that record's default.
    target->fHeader = source.fHeader;
    target->fModuleMap = source.fModuleMap;
    target->fMorphMap = source.fMorphMap;
    target->fKnobMap = source.fKnobMap;
    target->fCtrlMap = source.fCtrlMap;
    target->fVoiceMap = source.fVoiceMap;
    target->fNotePadData = source.fNotePadData;
}

// A new object of the next version: the source's records, the step's
// changes, and the morph map rebuilt from the parameters' morphs.
template <class TTarget, class TChange>
std::unique_ptr<CFileData> OlderStep(const CFile1To6Base& source, TChange change)
{
    // The order matters. The step edits the copy, so the source stays intact, and the morph map
    // comes last because the steps change amounts, drop groups and add parameters to groups; built
    // earlier, it would describe the old parameters.
    auto target = std::make_unique<TTarget>();
    Assign(source, target.get());
    change(*target);
    target->fMorphMap.SetFromModuleMap(target->fModuleMap);
    return target;
}
} // namespace

// The overload is picked by the source's class, and each one goes up by exactly one version.
// Bringing version 1 to 6 takes five calls, each given the result of the one before.
std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_1& source) const
{
    return OlderStep<CPatchFile_2>(source, [](CFile1To6Base& target)
                                   { CConvert1to2().Convert(target.fModuleMap); });
}

// The one step here that passes the header on besides the modules.
std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_2& source) const
{
    return OlderStep<CPatchFile_3>(source, [](CFile1To6Base& target)
                                   { CConvert2to3().Convert(target.fHeader, target.fModuleMap); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_3& source) const
{
    return OlderStep<CPatchFile_4>(source, [](CFile1To6Base& target)
                                   { CConvert3to4().Convert(target.fModuleMap); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_4& source) const
{
    return OlderStep<CPatchFile_5>(source, [](CFile1To6Base& target)
                                   { CConvert4to5().Convert(target.fModuleMap); });
}

// The last step of this chain: its result is a version 6 object.
std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_5& source) const
{
    return OlderStep<CPatchFile_6>(source, [](CFile1To6Base& target)
                                   { CConvert5to6().Convert(target.fModuleMap); });
}
