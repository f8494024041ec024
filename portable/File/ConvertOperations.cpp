/*
 * Edits the records of a patch in place when a module's parameters change their range, scale,
 * number or existence during a conversion. The functions take the records bundled in
 * SConvertRecords, so that one call can keep parameter values, morphs, knobs, controllers and an
 * optional performance in step; how many of these it touches differs from function to function.
 * Values are mostly rewritten setting by setting through EachSetting, and the scaling functions
 * recompute the morph amounts from the old value. They read whatever is stored at the time of the
 * call, so scaling the same parameter twice scales it twice. Besides the records there is no
 * state, only constant tables.
 */
#include "portable/File/ConvertOperations.h"

#include <algorithm>
#include <vector>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::CModuleParamData_11;
using NSFile_V11::CMorphMapData_11;
using NSFile_V11::TKnob;

namespace NSFileConvert
{
namespace
{
using TGroup = CMorphMapData_11::TMorphGroup;

// Indexed by the old value, 0 to 127; ScaleGlide bounds the value first so that the lookup cannot
// run past the end.
const std::array<std::uint8_t, 128> kGlideTable{
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  4,  5,  6,
    6,  7,  8,  9,  10, 10, 11, 12, 12, 13, 14, 15, 16, 16, 17, 18, 19, 19, 20, 21, 22, 22,
    23, 24, 25, 25, 26, 27, 28, 28, 29, 30, 30, 31, 32, 33, 33, 34, 35, 36, 37, 37, 38, 39,
    40, 40, 41, 42, 43, 43, 44, 45, 45, 46, 47, 48, 48, 49, 50, 51, 51, 52, 53, 54, 54, 55,
    56, 57, 57, 58, 59, 60, 61, 61, 62, 63, 64, 65, 65, 66, 67, 68, 68, 69, 70, 71, 71, 72,
    73, 73, 74, 75, 76, 76, 77, 78, 79, 80, 81, 81, 82, 83, 84, 85, 85, 87};

// Searched from the front, so the order is free. The size must match the list, because spare
// elements would be 0 and lock type 0 as well.
const std::array<std::uint8_t, 41> kLockedTypes{
    3,   4,   17,  38,  42,  48,  50,  57,  59,  60,  68,  69,  71,  75,
    76,  81,  82,  83,  85,  105, 108, 112, 115, 127, 141, 142, 143, 147,
    148, 149, 150, 156, 157, 170, 171, 178, 188, 189, 198, 199, 208};

// A value of a document as a table index.
std::uint8_t Bounded(std::uint8_t v)
{
    // Eight bits can hold up to 255 but the tables end at 127, so a stored 200 is read as 127.
    return std::min<std::uint8_t>(v, 127);
}

// Takes an int because a value plus a morph amount can leave the range on both sides: 100 + 60
// gives 127, and 20 - 50 gives 0.
int ClampValue(int v)
{
    return std::clamp(v, 0, 127);
}

// Calls visit(setting) for every parameter setting of the list.
template <class TVisit> void EachSetting(const CModuleParamData_11& params, TVisit visit)
{
    // Walks the live list, so visit may change values but must not add or remove settings.
    for (CModuleParamData_11::CParamSettingIdIterator it(params); !it.IsAtEnd(); ++it)
    {
        visit(*it);
    }
}

template <class TVisit> void EachMorphSetting(const CMorphMapData_11& morphs, TVisit visit)
{
    // The setting numbers are copied first, so that visit can remove morphs without disturbing an
    // iterator that is still walking the map.
    std::vector<std::uint8_t> settings;
    for (CMorphMapData_11::CParamSettingIdIterator it(morphs); !it.IsAtEnd(); ++it)
    {
        settings.push_back(*it);
    }
    for (const std::uint8_t setting : settings)
    {
        visit(setting);
    }
}
} // namespace

// Maps an old value to a new one and never falls as the index rises. Several old values share a
// new one, so the step cannot be undone.
const std::array<std::uint8_t, 128> gConvertTable{
    0,   2,   2,   2,   3,   3,   3,   4,   4,   5,   5,   6,   6,   7,   8,   8,   9,   9,   10,
    11,  11,  12,  13,  14,  14,  15,  16,  16,  17,  18,  19,  20,  20,  21,  22,  23,  24,  24,
    25,  26,  27,  28,  29,  30,  31,  32,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,
    43,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  56,  57,  58,  59,  60,  61,  63,  64,
    65,  66,  67,  68,  70,  71,  72,  73,  75,  76,  77,  78,  79,  81,  82,  83,  84,  86,  87,
    88,  89,  91,  92,  93,  94,  96,  97,  98,  99,  100, 102, 103, 104, 105, 107, 108, 109, 110,
    112, 113, 114, 115, 116, 118, 119, 120, 121, 122, 123, 125, 126, 127};

std::uint8_t Convert_LFORateHi(std::uint8_t v)
{
    // A shift by 12 that stops at the top: 100 becomes 112, 115 becomes 127, and anything higher
    // stays at 127.
    return v <= 115 ? static_cast<std::uint8_t>(v + 12) : 127;
}

std::uint8_t Convert_LFORateLo(std::uint8_t v)
{
    return Convert_LFORateHi(v);
}

std::uint8_t Convert_LFORateSub(std::uint8_t v)
{
    // Spreads the lower half over the whole range: 0 becomes 1, 20 becomes 41 and 63 becomes 127,
    // where all higher values end too.
    return v <= 63 ? static_cast<std::uint8_t>(2 * v + 1) : 127;
}

std::uint8_t Convert_LFORateBPM(std::uint8_t v)
{
    // Four straight pieces that keep rising where they meet: 10 gives 32 and 11 gives 36, 26 gives
    // 96 and 27 gives 98, 32 gives 108 and 33 gives 109. The last piece reaches 127 at 51. A
    // change to one bound or offset has to keep these joints in order.
    if (v <= 10)
    {
        return static_cast<std::uint8_t>(2 * v + 12);
    }
    if (v <= 26)
    {
        return static_cast<std::uint8_t>(4 * v - 8);
    }
    if (v <= 32)
    {
        return static_cast<std::uint8_t>(2 * v + 44);
    }
    if (v <= 51)
    {
        return static_cast<std::uint8_t>(v + 76);
    }
    return 127;
}

std::uint8_t Convert_LFORateClk(std::uint8_t v)
{
    // The offset grows from 8 to 12 at 48, so 47 gives 55 and 48 gives 60; the results 56 to 59 do
    // not occur.
    if (v <= 47)
    {
        return static_cast<std::uint8_t>(v + 8);
    }
    if (v <= 115)
    {
        return static_cast<std::uint8_t>(v + 12);
    }
    return 127;
}

std::uint8_t ScaleGlide(std::uint8_t v)
{
    return kGlideTable[Bounded(v)];
}

TValueMap GetRandomConvertFunction(std::uint8_t index)
{
    switch (index)
    {
    case 0:
        return &Convert_LFORateSub;
    case 1:
        return &Convert_LFORateLo;
    case 2:
        return &Convert_LFORateHi;
    case 3:
        return &Convert_LFORateBPM;
    case 4:
        return &Convert_LFORateClk;
    }
    // An index above 4 has no map. ScaleParam calls its map without a test, so a caller must check
    // for null before passing the result on.
    return nullptr;
}

void RemoveParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    // The morph, knob, controller, custom and performance records find the parameter by this full
    // spec, while fParams needs only module and number.
    const NSFile_V7::CParamSpec spec = records.Spec(module, param);
    records.fCustom.RemoveParam(spec);
    records.fParams.RemoveParam(module, param);
    records.fMorphs.RemoveParam(spec);
    records.fKnobs.RemoveParam(spec);
    records.fCtrls.RemoveParam(spec);
    // The performance is optional; null means there is none to keep in step.
    if (records.fPerformance != nullptr)
    {
        records.fPerformance->RemoveParam(spec);
    }
}

void InvertParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    // Any value other than 0 counts as on, so 5 becomes 0, and inverting again
                    // gives 1, not 5.
                    const bool zero = records.fParams.GetParamValue(module, setting, param) == 0;
                    records.fParams.SetParamValue(module, setting, param, zero ? 1 : 0);
                });
}

// Lowers values above max and leaves morph amounts alone; LimitParam is the variant that limits
// those too.
void TruncParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                std::uint8_t max)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    if (records.fParams.GetParamValue(module, setting, param) > max)
                    {
                        records.fParams.SetParamValue(module, setting, param, max);
                    }
                });
}

// Resets the value in each setting, but leaves morphs and knob or controller assignments in place.
void ZeroParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    EachSetting(records.fParams, [&](std::uint8_t setting)
                { records.fParams.SetParamValue(module, setting, param, 0); });
}

void LimitParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                std::uint8_t limit)
{
    const NSFile_V7::CParamSpec spec = records.Spec(module, param);
    // An int, because std::clamp wants its three arguments of one type and the lower bound is
    // negative.
    const int bound = limit;
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    // A value within the limit ends the work for this setting, and its morph
                    // amounts stay as they are.
                    if (records.fParams.GetParamValue(module, setting, param) <= limit)
                    {
                        return;
                    }
                    records.fParams.SetParamValue(module, setting, param, limit);
                    for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
                    {
                        const TGroup group(g);
                        if (!records.fMorphs.IsParamMorphed(setting, spec, group))
                        {
                            continue;
                        }
                        const int amount = records.fMorphs.GetMorphDelta(setting, spec, group);
                        // With limit 50, a value of 90 becomes 50, a morph amount of -70 becomes
                        // -50 and one of 30 is kept.
                        const int limited = std::clamp(amount, -bound, bound);
                        records.fMorphs.ChangeMorph(setting, spec, group,
                                                    static_cast<std::int8_t>(limited));
                    }
                });
}

void HandleCubifyParam(const SConvertRecords& records, std::uint8_t setting, std::uint8_t module,
                       std::uint8_t param)
{
    const NSFile_V7::CParamSpec spec = records.Spec(module, param);
    // Kept for the loop below: the morph amounts are relative to the old value, which the write
    // two lines on replaces.
    const int oldValue = Bounded(records.fParams.GetParamValue(module, setting, param));
    const int newValue = gConvertTable[oldValue];
    records.fParams.SetParamValue(module, setting, param, static_cast<std::uint8_t>(newValue));
    for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
    {
        const TGroup group(g);
        if (!records.fMorphs.IsParamMorphed(setting, spec, group))
        {
            continue;
        }
        // The end point of the morph is converted, not the amount, because the table is not
        // linear. With value 64 and amount 36, the new amount is the entry for 100 less the entry
        // for 64. Each group is worked out on its own from the same old value.
        const int target =
            ClampValue(oldValue + records.fMorphs.GetMorphDelta(setting, spec, group));
        records.fMorphs.ChangeMorph(setting, spec, group,
                                    static_cast<std::int8_t>(gConvertTable[target] - newValue));
    }
}

void CubifyParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting) { HandleCubifyParam(records, setting, module, param); });
}

// Here condition is a parameter number, not a value, and it is read separately in each setting. A
// caller that also rewrites that parameter has to mind which comes first.
void CubifyParamIfNot1(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                       std::uint8_t condition)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    if (records.fParams.GetParamValue(module, setting, condition) != 1)
                    {
                        HandleCubifyParam(records, setting, module, param);
                    }
                });
}

// Does for one setting what HandleCubifyParam does, but with a map chosen by the caller, which
// gets only values from 0 to 127. With Convert_LFORateSub, value 20 and amount 10 become 41 and
// 20, since 30 maps to 61.
void ScaleParam(const SConvertRecords& records, std::uint8_t setting, std::uint8_t module,
                std::uint8_t param, TValueMap map)
{
    const NSFile_V7::CParamSpec spec = records.Spec(module, param);
    const int oldValue = Bounded(records.fParams.GetParamValue(module, setting, param));
    const int newValue = map(static_cast<std::uint8_t>(oldValue));
    records.fParams.SetParamValue(module, setting, param, static_cast<std::uint8_t>(newValue));
    for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
    {
        const TGroup group(g);
        if (!records.fMorphs.IsParamMorphed(setting, spec, group))
        {
            continue;
        }
        const int oldAmount = records.fMorphs.GetMorphDelta(setting, spec, group);
        const int target = ClampValue(oldValue + oldAmount);
        int amount = static_cast<std::int8_t>(map(static_cast<std::uint8_t>(target)) - newValue);
        // Where the map is flat, both ends can meet: under Convert_LFORateHi, 120 and 125 both
        // give 127. The morph then keeps one step in its old direction instead of an amount of 0.
        if (amount == 0)
        {
            amount = oldAmount > 0 ? 1 : -1;
        }
        records.fMorphs.ChangeMorph(setting, spec, group, static_cast<std::int8_t>(amount));
    }
}

// Exchanges values, knobs and controllers of two parameters of one module. Morphs stay with their
// parameter number, as the name says.
void SwapParamsWithoutMorph(const SConvertRecords& records, std::uint8_t module, std::uint8_t a,
                            std::uint8_t b)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    const std::uint8_t valueA = records.fParams.GetParamValue(module, setting, a);
                    const std::uint8_t valueB = records.fParams.GetParamValue(module, setting, b);
                    records.fParams.SetParamValue(module, setting, a, valueB);
                    records.fParams.SetParamValue(module, setting, b, valueA);
                });

    const NSFile_V7::CParamSpec specA = records.Spec(module, a);
    const NSFile_V7::CParamSpec specB = records.Spec(module, b);
    const CBarbTargetSpec targetA(specA);
    const CBarbTargetSpec targetB(specB);
    TKnob knobA{TKnob::kNone};
    TKnob knobB{TKnob::kNone};
    // Both assignments are looked up and removed before either is added. Adding the first one
    // early would let the removal for the other parameter delete it again.
    const bool hasKnobA = records.fKnobs.FindKnobFromTarget(targetA, knobA);
    const bool hasKnobB = records.fKnobs.FindKnobFromTarget(targetB, knobB);
    records.fKnobs.RemoveKnob(targetA);
    records.fKnobs.RemoveKnob(targetB);
    if (hasKnobA)
    {
        records.fKnobs.AddKnob(targetB, knobA);
    }
    if (hasKnobB)
    {
        records.fKnobs.AddKnob(targetA, knobB);
    }

    unsigned char ctrlA = 0;
    unsigned char ctrlB = 0;
    // The same order as for the knobs: find both, remove both, then add them crosswise.
    const bool hasCtrlA = records.fCtrls.FindCtrlFromParam(specA, ctrlA);
    const bool hasCtrlB = records.fCtrls.FindCtrlFromParam(specB, ctrlB);
    records.fCtrls.RemoveCtrl(specA);
    records.fCtrls.RemoveCtrl(specB);
    if (hasCtrlA)
    {
        records.fCtrls.AddCtrl(specB, ctrlA);
    }
    if (hasCtrlB)
    {
        records.fCtrls.AddCtrl(specA, ctrlB);
    }

    if (records.fPerformance != nullptr)
    {
        records.fPerformance->SwapParam(records.fParams.GetContext(), module, a, b);
    }
}

void RemoveMorphs(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    const NSFile_V7::CParamSpec spec = records.Spec(module, param);
    // Goes by the settings of the morph map, not those of the parameter list, and leaves the
    // parameter's value as it is.
    EachMorphSetting(records.fMorphs,
                     [&](std::uint8_t setting)
                     {
                         for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
                         {
                             records.fMorphs.RemoveMorph(setting, spec, TGroup(g));
                         }
                     });
}

// Takes away only the controller assignment; value, morphs and knob remain.
void RemoveCtrl(const SConvertRecords& records, std::uint8_t module, std::uint8_t param)
{
    records.fCtrls.RemoveCtrl(records.Spec(module, param));
}

void RemoveInput(NSFile_V11::CCableData_11& cables, std::uint8_t module, std::uint8_t connector)
{
    // The last argument picks the direction. Inputs and outputs are numbered separately, so input
    // 0 and output 0 of a module are different connectors.
    cables.RemoveConnector(NSFile_V7::CConnector(module, connector, false));
}

void RemoveOutput(NSFile_V11::CCableData_11& cables, std::uint8_t module, std::uint8_t connector)
{
    cables.RemoveConnector(NSFile_V7::CConnector(module, connector, true));
}

void RemoveModule(const SConvertRecords& records, std::uint8_t module)
{
    // Module numbers are unique only together with their area, so the records that span areas are
    // matched on both context and module.
    const NSFile_V7::EContext context = records.fParams.GetContext();
    records.fParams.RemoveModule(module);
    records.fCustom.RemoveModule(module);
    EachMorphSetting(records.fMorphs,
                     [&](std::uint8_t setting)
                     {
                         // The matches are gathered first and removed afterwards, because removing
                         // them inside the loop would change the map under its own iterator.
                         std::vector<CMorphMapData_11::CMorphSpec> doomed;
                         for (CMorphMapData_11::CMorphSpecIterator it(records.fMorphs, setting);
                              !it.IsAtEnd(); ++it)
                         {
                             if (it.GetContext() == context && it.GetModuleID() == module)
                             {
                                 doomed.emplace_back(
                                     NSFile_V7::CParamSpec(context, module, it.GetParamNo()),
                                     it.GetMorphGroup());
                             }
                         }
                         for (const auto& morph : doomed)
                         {
                             records.fMorphs.RemoveMorph(setting, morph.fParamSpec, morph.fGroup);
                         }
                     });
    // The loop header has no step: it relies on Remove leaving the iterator at the next entry, and
    // a further step would skip one.
    for (NSFile_V11::CKnobMapData_11::CMapIterator it(records.fKnobs); !it.IsAtEnd();)
    {
        if ((*it).fParamSpec.fContext == context && (*it).fParamSpec.fModuleId == module)
        {
            it.Remove();
        }
        else
        {
            ++it;
        }
    }
    std::erase_if(records.fCtrls, [&](const auto& entry)
                  { return entry.first.fContext == context && entry.first.fModuleId == module; });
    if (records.fPerformance != nullptr)
    {
        records.fPerformance->RemoveModule(context, module);
    }
}

void ShiftFilterFrequency(const SConvertRecords& records, std::uint8_t module)
{
    EachSetting(records.fParams,
                [&](std::uint8_t setting)
                {
                    const int v = records.fParams.GetParamValue(module, setting, 0);
                    int shifted = v;
                    // Up to 100 the value drops by 5 but not below 0, so 3 becomes 0 and 100
                    // becomes 95. From 101 to 110 it drops by 3, so 110 becomes 107. From 111 up
                    // it stays, and the order of values is kept throughout.
                    if (v <= 100)
                    {
                        shifted = v - 5 < 1 ? 0 : v - 5;
                    }
                    else if (v <= 110)
                    {
                        shifted = v - 3;
                    }
                    records.fParams.SetParamValue(module, setting, 0,
                                                  static_cast<std::uint8_t>(shifted));
                });
}

bool GetDefaultMutationLock(std::uint8_t type)
{
    // A type that is not in the list starts unlocked.
    return std::find(kLockedTypes.begin(), kLockedTypes.end(), type) != kLockedTypes.end();
}
} // namespace NSFileConvert
