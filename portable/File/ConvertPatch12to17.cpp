/*
 * Raises a patch by one data version at a time, from 12 up to 17. A step first copies or moves the
 * source's records into the target, then, from 14 to 15 on, makes sure the morph map has setting
 * 8, and last walks the target's modules and changes their parameters by module type. Both entry
 * points of a step run the same template, so their results agree. Parameter numbers are those in
 * force at the step concerned; removals in an earlier step have already shifted them.
 */
#include "portable/File/ConvertPatchSteps.h"
#include "portable/File/ConvertStepFrame.h"

#include <initializer_list>

using namespace NSFileConvert;

namespace
{
using TSelectors = std::vector<std::uint8_t>;

// RemoveParam renumbers the higher parameters at once, so the list must run from high to low. With
// {9, 1, 0} each number still means what it meant at the start; after removing 0 first, number 1
// would be the former 2.
void Remove(const SConvertRecords& r, std::uint8_t id, std::initializer_list<std::uint8_t> params)
{
    for (const std::uint8_t param : params)
    {
        RemoveParam(r, id, param);
    }
}

// Nothing is renumbered here, so the order of the list is free. A parameter listed twice would go
// through the table twice.
void Cubify(const SConvertRecords& r, std::uint8_t id, std::initializer_list<std::uint8_t> params)
{
    for (const std::uint8_t param : params)
    {
        CubifyParam(r, id, param);
    }
}

// The condition is tested setting by setting, so one module can end up with some settings mapped
// and others unchanged. No caller lists the condition parameter among params; mapping it would
// change the test for the parameters after it.
void CubifyIfNot1(const SConvertRecords& r, std::uint8_t id,
                  std::initializer_list<std::uint8_t> params, std::uint8_t condition)
{
    for (const std::uint8_t param : params)
    {
        CubifyParamIfNot1(r, id, param, condition);
    }
}

void UpdateModule12to13(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    case 88:
        RemoveParam(r, id, 0);
        break;
    // Type 138 is also pseudo-module 5, so this case reaches the settings area as well as the two
    // module areas.
    case 138:
        r.fParams.AddParam(id, 2, 64);
        break;
    }
}

void UpdateModule13to14(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    case 3:
    case 4:
        r.fParams.AddParam(id, 2, 0);
        break;
    // Former parameters 2 to 8 become 0 to 6 and former 10 becomes 7, which leaves 8, 9 and 10 for
    // the new ones. Adding before removing would let the removals shift the new parameters too.
    case 102:
        Remove(r, id, {9, 1, 0});
        r.fParams.AddParam(id, 8, 0);
        r.fParams.AddParam(id, 9, 0);
        r.fParams.AddParam(id, 10, 0);
        break;
    case 123:
        r.fParams.AddParam(id, 9, 0);
        break;
    case 195:
        r.fParams.AddParam(id, 3, 1);
        break;
    }
}

// The inverted parameter of a type in step 14 to 15; -1 for a type left alone.
int InvertedParam14to15(std::uint8_t type)
{
    switch (type)
    {
    case 3:
    case 4:
    case 31:
    case 82:
    case 95:
    case 127:
    case 170:
    case 171:
        return 1;
    case 62:
    case 74:
    case 94:
    case 125:
        return 2;
    case 12:
    case 32:
    case 61:
    case 87:
    case 89:
    case 103:
    case 134:
    case 189:
    case 192:
        return 3;
    case 24:
    case 25:
    case 96:
    case 176:
        return 4;
    case 9:
    case 26:
    case 33:
    case 97:
    case 118:
    case 183:
        return 5;
    case 49:
    case 51:
    // For type 102 this is the parameter that was number 8 before step 13 to 14 removed 1 and 0.
    case 102:
    case 150:
        return 6;
    case 13:
    case 162:
    case 190:
        return 7;
    case 8:
    case 177:
    case 196:
        return 8;
    case 7:
    case 45:
    case 182:
        return 9;
    case 163:
    case 164:
        return 10;
    case 58:
        return 15;
    }
    return -1;
}

// Must run once per module: inversion does not undo itself for values above 1, since 5 becomes 0
// and a second pass would make that 1.
void UpdateModule14to15(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    const int param = InvertedParam14to15(type);
    if (param >= 0)
    {
        InvertParam(r, id, static_cast<std::uint8_t>(param));
    }
}

void UpdateModule15to16(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    case 7:
    case 8:
    case 13:
    case 163:
        Cubify(r, id, {3, 5});
        break;
    case 9:
        Cubify(r, id, {7, 4});
        break;
    // Where parameter 4 is 1, parameters 0 to 3 keep their values in that setting; in the others
    // they go through the table.
    case 19:
        CubifyIfNot1(r, id, {0, 1, 2, 3}, 4);
        break;
    case 25:
    case 26:
    case 45:
    case 97:
    case 164:
        Cubify(r, id, {3});
        break;
    case 27:
    case 33:
    case 103:
    case 196:
        Cubify(r, id, {4});
        break;
    case 32:
        Cubify(r, id, {2});
        break;
    case 40:
        CubifyIfNot1(r, id, {0, 1, 2, 3, 4, 5, 6, 7}, 8);
        break;
    case 48:
        Cubify(r, id, {0, 1, 2, 3, 4, 5});
        break;
    case 58:
        Cubify(r, id, {4, 5, 13, 14, 11});
        break;
    case 66:
        CubifyIfNot1(r, id, {1, 3}, 4);
        break;
    // Worked values: 100 becomes 95, 101 becomes 98, 110 becomes 107, 111 stays, and 5 or less
    // ends at 0.
    case 87:
        ShiftFilterFrequency(r, id);
        break;
    case 95:
        Cubify(r, id, {0});
        break;
    case 102:
        Cubify(r, id, {7});
        break;
    case 108:
        RemoveParam(r, id, 16);
        break;
    case 123:
        CubifyIfNot1(r, id, {0, 1, 2, 3}, 9);
        break;
    case 140:
        Cubify(r, id, {0, 1, 2, 3});
        break;
    case 161:
        CubifyIfNot1(r, id, {0, 1, 2, 3, 4, 5, 6, 7}, 16);
        break;
    case 162:
        Cubify(r, id, {1, 6});
        break;
    // Goes together with CableCheck15to16, which takes an input off the same type. Parameter 4,
    // which step 16 to 17 bounds, lies below the removed one and keeps its number.
    case 177:
        RemoveParam(r, id, 5);
        break;
    case 183:
        Cubify(r, id, {4, 6});
        break;
    case 184:
    case 185:
    case 195:
        CubifyIfNot1(r, id, {0}, 2);
        break;
    case 190:
        Cubify(r, id, {1});
        break;
    case 194:
        CubifyIfNot1(r, id, {0, 2}, 4);
        break;
    }
}

void CableCheck15to16(std::uint8_t type, std::uint8_t id, NSFile_V11::CCableData_11& cables)
{
    if (type == 177)
    {
        RemoveInput(cables, id, 1);
    }
}

// Parameter 0 of type 94 halved, its morphs halved with halves rounded away
// from zero.
void HalveUnison(const SConvertRecords& r, std::uint8_t id)
{
    // The spec names context, module and parameter but no setting, so one serves the whole loop.
    const NSFile_V7::CParamSpec spec = r.Spec(id, 0);
    for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator it(r.fParams); !it.IsAtEnd();
         ++it)
    {
        const std::uint8_t setting = *it;
        // Rounding up keeps a non-zero value non-zero: 1 stays 1, 3 becomes 2 and 127 becomes 64.
        const int value = r.fParams.GetParamValue(id, setting, 0);
        r.fParams.SetParamValue(id, setting, 0, static_cast<std::uint8_t>((value + 1) / 2));
        for (unsigned char g = 0; g < NSFile_V11::CMorphMapData_11::kNumberOfGroups; ++g)
        {
            const NSFile_V11::CMorphMapData_11::TMorphGroup group(g);
            if (!r.fMorphs.IsParamMorphed(setting, spec, group))
            {
                continue;
            }
            const int amount = r.fMorphs.GetMorphDelta(setting, spec, group);
            // Integer division cuts toward zero, so one is added or subtracted first according to
            // the sign: 3 gives 2, -3 gives -2, and 1 and -1 stay, so halving does not wipe out a
            // small morph.
            const int halved = amount > 0 ? (amount + 1) / 2 : (amount - 1) / 2;
            r.fMorphs.ChangeMorph(setting, spec, group, static_cast<std::int8_t>(halved));
        }
    }
}

void UpdateModule16to17(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    case 158:
        RemoveParam(r, id, 2);
        break;
    // For types 24 and 26 the bounded parameter is the one step 21 to 22 reads to choose a rate
    // map; here 4 or more becomes 3.
    case 24:
        TruncParam(r, id, 3, 3);
        break;
    case 25:
        TruncParam(r, id, 1, 3);
        break;
    case 26:
        TruncParam(r, id, 7, 3);
        break;
    case 190:
        TruncParam(r, id, 2, 3);
        break;
    case 175:
        TruncParam(r, id, 8, 1);
        break;
    case 176:
        TruncParam(r, id, 5, 1);
        break;
    case 177:
        TruncParam(r, id, 4, 1);
        break;
    case 182:
        TruncParam(r, id, 6, 1);
        break;
    case 94:
        HalveUnison(r, id);
        break;
    }
}

void PartSelectorCheck16to17(std::uint8_t type, std::uint8_t, TSelectors& values)
{
    // The emptiness test has to come before front(), which is undefined on an empty vector.
    if ((type != 9 && type != 96) || values.empty())
    {
        return;
    }
    std::uint8_t& v = values.front();
    // A rotation of the first selector: 5 becomes 2, while 2, 3 and 4 become 3, 4 and 5; 0 and 1
    // stay. The test for 5 comes first because 5 also satisfies v >= 2 and would become 6.
    if (v == 5)
    {
        v = 2;
    }
    else if (v >= 2)
    {
        ++v;
    }
}

// A step over a source given as an rvalue takes its records (see
// CopyRecords); the records it reads after that are the ones CopyRecords
// leaves.
template <class TSource> void Step12to13(TSource&& source, CPatchFile_13& target)
{
    CopyRecords(std::forward<TSource>(source), target);
    RunModuleUpdates(target, nullptr, &UpdateModule12to13);
}

template <class TSource> void Step13to14(TSource&& source, CPatchFile_14& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    RunModuleUpdates(target, nullptr, &UpdateModule13to14);
}

template <class TSource> void Step14to15(TSource&& source, CPatchFile_15& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    // Has to follow the copy, which replaces the whole morph map and would drop a setting added
    // before it.
    AddParamSetting8(target);
    RunModuleUpdates(target, nullptr, &UpdateModule14to15);
}

template <class TSource> void Step15to16(TSource&& source, CPatchFile_16& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    AddParamSetting8(target);
    RunModuleUpdates(target, nullptr, &UpdateModule15to16, &CableCheck15to16);
}

template <class TSource> void Step16to17(TSource&& source, CPatchFile_17& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    AddParamSetting8(target);
    // The null pointer fills the place of the cable check, which this step does not need.
    RunModuleUpdates(target, nullptr, &UpdateModule16to17, nullptr, &PartSelectorCheck16to17);
}
} // namespace

void ConvertPatch12to13(const CPatchFile_12& source, CPatchFile_13& target)
{
    Step12to13(source, target);
}

void TakePatch12to13(CPatchFile_12&& source, CPatchFile_13& target)
{
    // Given an rvalue, TSource is the plain type and std::forward selects the moving CopyRecords;
    // the const entry point deduces a const reference and gets the copying one.
    Step12to13(std::move(source), target);
}

void ConvertPatch13to14(const CPatchFile_13& source, CPatchFile_14& target)
{
    Step13to14(source, target);
}

void TakePatch13to14(CPatchFile_13&& source, CPatchFile_14& target)
{
    Step13to14(std::move(source), target);
}

void ConvertPatch14to15(const CPatchFile_14& source, CPatchFile_15& target)
{
    Step14to15(source, target);
}

void TakePatch14to15(CPatchFile_14&& source, CPatchFile_15& target)
{
    Step14to15(std::move(source), target);
}

void ConvertPatch15to16(const CPatchFile_15& source, CPatchFile_16& target)
{
    Step15to16(source, target);
}

void TakePatch15to16(CPatchFile_15&& source, CPatchFile_16& target)
{
    Step15to16(std::move(source), target);
}

void ConvertPatch16to17(const CPatchFile_16& source, CPatchFile_17& target)
{
    Step16to17(source, target);
}

void TakePatch16to17(CPatchFile_16&& source, CPatchFile_17& target)
{
    Step16to17(std::move(source), target);
}
