/*
 * Raises a patch from data version 17 to 23, one version per step. Most steps bring the records
 * into the target and then run a per-type parameter update over its modules, while three do more:
 * 20 to 21 rebuilds the morph map with two groups exchanged, 21 to 22 filters out one module type
 * while copying, and 22 to 23 only resets the lock flag of the modules. Where a step still reads
 * the source after CopyRecords, it has asked CopyRecords to leave those records out, so they are
 * intact even when the source is being moved from.
 */
#include "portable/File/ConvertPatchSteps.h"
#include "portable/File/ConvertStepFrame.h"

#include <initializer_list>

using namespace NSFileConvert;
using NSFile_V11::CMorphMapData_11;

namespace
{
using TSelectors = std::vector<std::uint8_t>;

// Callers list parameters from high to low because each removal renumbers the ones above it. For
// {5, 1} that means 5 goes while 1 still has its own number, and the former 6 ends as 4.
void Remove(const SConvertRecords& r, std::uint8_t id, std::initializer_list<std::uint8_t> params)
{
    for (const std::uint8_t param : params)
    {
        RemoveParam(r, id, param);
    }
}

// Removing morphs renumbers nothing, so ascending and descending lists give the same result;
// values, knobs and controllers remain.
void Morphs(const SConvertRecords& r, std::uint8_t id, std::initializer_list<std::uint8_t> params)
{
    for (const std::uint8_t param : params)
    {
        RemoveMorphs(r, id, param);
    }
}

void UpdateModule17to18(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    // The former parameter 5, which step 14 to 15 inverts for this type, is number 3 from here on.
    case 118:
        Remove(r, id, {4, 3});
        break;
    case 198:
        RemoveParam(r, id, 0);
        break;
    }
}

void UpdateModule18to19(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    // Unlike the TruncParam calls of step 16 to 17, this also bounds morphs, but only in settings
    // where the value was too high: a value of 3 with a morph of +5 becomes 1 with +1, while a
    // setting already at 1 keeps its morphs.
    case 3:
    case 4:
        LimitParam(r, id, 2, 1);
        break;
    // The four types and parameters from here on are the same ones that step 16 to 17 cut to 0 or
    // 1; now they become 0 in every setting.
    case 175:
        ZeroParam(r, id, 8);
        break;
    case 176:
        ZeroParam(r, id, 5);
        break;
    case 177:
        ZeroParam(r, id, 4);
        break;
    case 182:
        ZeroParam(r, id, 6);
        break;
    }
}

void UpdateModule19to20(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    if (type == 134)
    {
        ShiftFilterFrequency(r, id);
    }
}

void UpdateModule20to21(std::uint8_t type, std::uint8_t id, TSelectors*, const SConvertRecords& r)
{
    switch (type)
    {
    // Pseudo-module 1 has this type, so the patch settings are changed here. The pairs 4/5 and
    // 12/13 trade places in the same step in which RebuildMorphMap exchanges morph groups 4 and 5;
    // the morphs on these parameters are not swapped.
    case 6:
        SwapParamsWithoutMorph(r, id, 4, 5);
        SwapParamsWithoutMorph(r, id, 12, 13);
        break;
    case 43:
        Morphs(r, id, {1});
        break;
    case 50:
    case 143:
    case 188:
        Morphs(r, id, {2});
        break;
    case 84:
        Morphs(r, id, {4});
        break;
    // After the removals the former 2 is number 1 and the former 4 is number 2, so the new
    // parameter with value 1 goes in at 3. Adding it before them would let them renumber it.
    case 98:
        Remove(r, id, {3, 1});
        r.fParams.AddParam(id, 3, 1);
        break;
    case 140:
        r.fParams.AddParam(id, 8, 0);
        break;
    // Controllers and morphs are cleared separately because the sets differ: controllers go from 0
    // and 1, morphs from 0 and 2.
    case 141:
        RemoveCtrl(r, id, 1);
        RemoveCtrl(r, id, 0);
        Morphs(r, id, {2, 0});
        break;
    case 142:
    case 157:
        Morphs(r, id, {1});
        break;
    case 146:
        Morphs(r, id, {34});
        break;
    case 147:
        RemoveCtrl(r, id, 0);
        Morphs(r, id, {1, 0});
        break;
    case 148:
        Morphs(r, id, {1, 0});
        break;
    case 149:
        Morphs(r, id, {5, 4, 3, 2, 1, 0});
        break;
    case 152:
        Morphs(r, id, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        break;
    case 156:
        Morphs(r, id, {0});
        break;
    case 202:
        RemoveParam(r, id, 8);
        break;
    case 206:
        Remove(r, id, {5, 1});
        break;
    }
}

void CableCheck20to21(std::uint8_t type, std::uint8_t id, NSFile_V11::CCableData_11& cables)
{
    switch (type)
    {
    // Connectors go from high to low within a direction, since each removal lowers the numbers
    // above it: the former output 1 ends as 0 and the former 2 as 1. Inputs and outputs are
    // numbered apart, so the order between the two directions is free.
    case 98:
        RemoveOutput(cables, id, 4);
        RemoveOutput(cables, id, 3);
        RemoveOutput(cables, id, 0);
        RemoveInput(cables, id, 2);
        break;
    case 206:
        RemoveInput(cables, id, 3);
        break;
    }
}

void PartSelectorCheck20to21(std::uint8_t type, std::uint8_t, TSelectors& values)
{
    // Only the first selector is bounded, so 0 and 1 stay and 7 becomes 1; an empty list is left
    // empty.
    if (type == 206 && !values.empty() && values.front() > 1)
    {
        values.front() = 1;
    }
}

// Morph groups 4 and 5 change places; the others stay.
CMorphMapData_11::TMorphGroup SwapGroups4And5(CMorphMapData_11::TMorphGroup group)
{
    switch (group.fValue)
    {
    case 4:
        return CMorphMapData_11::TMorphGroup(5);
    case 5:
        return CMorphMapData_11::TMorphGroup(4);
    default:
        return group;
    }
}

// The source's morphs, settings ascending, with groups 4 and 5 exchanged;
// the keyboard morph assignments of all eight groups follow their groups.
void RebuildMorphMap(const CMorphMapData_11& source, CMorphMapData_11& target)
{
    for (CMorphMapData_11::CParamSettingIdIterator setting(source); !setting.IsAtEnd(); ++setting)
    {
        // Added before its morphs and regardless of whether there are any, so a setting without
        // morphs survives the rebuild.
        target.AddParamSetting(*setting);
        for (CMorphMapData_11::CMorphSpecIterator it(source, *setting); !it.IsAtEnd(); ++it)
        {
            target.AddMorph(
                *setting, NSFile_V7::CParamSpec(it.GetContext(), it.GetModuleID(), it.GetParamNo()),
                SwapGroups4And5(it.GetMorphGroup()), it.GetMorphDelta());
        }
    }
    for (unsigned char g = 0; g < CMorphMapData_11::kNumberOfGroups; ++g)
    {
        const CMorphMapData_11::TMorphGroup group(g);
        // The assignment is read under the old group and stored under the new one: what group 4
        // had goes to group 5 and the reverse. The exchange is its own inverse, so one function
        // serves both directions.
        target.SetKeyboardMorphAssign(SwapGroups4And5(group), source.GetKeybAssignFromGroup(group));
    }
}

// Parameter 0 mapped, in one setting, by the rate map a range value names;
// a range value outside 0..4 names no map and leaves the parameter alone.
void ScaleRate(const SConvertRecords& r, std::uint8_t setting, std::uint8_t id, std::uint8_t range)
{
    if (const TValueMap map = GetRandomConvertFunction(range); map != nullptr)
    {
        ScaleParam(r, setting, id, 0, map);
    }
}

void UpdateModule21to22(std::uint8_t type, std::uint8_t id, TSelectors* selectors,
                        const SConvertRecords& r)
{
    // Mode, range and value can differ from setting to setting, so the choice of map is made
    // afresh for each.
    for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator it(r.fParams); !it.IsAtEnd();
         ++it)
    {
        const std::uint8_t setting = *it;
        switch (type)
        {
        // Parameter 4 holds the mode and 7 the range. ScaleParam changes only parameter 0 and its
        // morphs, so neither deciding value is disturbed by the scaling.
        case 26:
            if (const auto mode = r.fParams.GetParamValue(id, setting, 4); mode == 4 || mode == 5)
            {
                ScaleRate(r, setting, id, r.fParams.GetParamValue(id, setting, 7));
            }
            break;
        // Here the mode is the module's first part selector and thus the same for all settings,
        // while the range still varies. Pseudo-modules arrive with a null selector pointer, hence
        // the test before the list is read.
        case 24:
            if (selectors != nullptr && !selectors->empty() &&
                (selectors->front() == 4 || selectors->front() == 5))
            {
                ScaleRate(r, setting, id, r.fParams.GetParamValue(id, setting, 3));
            }
            break;
        // Parameter 2 is counted as of version 21; step 16 to 17 removed an earlier parameter 2 of
        // this type, so it is not the same one.
        case 158:
            if (r.fParams.GetParamValue(id, setting, 2) == 1)
            {
                ScaleParam(r, setting, id, 0, &ScaleGlide);
            }
            break;
        }
    }
}

// The source's modules of one area into the target, less those of type 77:
// such a module's cables, names and every record entry of its id go too.
void CopyModules(const NSFile_V11::CModuleData_11& sourceModules,
                 const NSFile_V11::CModuleNameData_11& sourceNames,
                 NSFile_V11::CModuleData_11& targetModules,
                 NSFile_V11::CModuleNameData_11& targetNames,
                 NSFile_V11::CCableData_11& targetCables, const SConvertRecords& records)
{
    for (NSFile_V11::CModuleData_11::CConstIterator it(sourceModules); !it.IsAtEnd(); ++it)
    {
        const auto& item = *it;
        // The target already holds the copied cables and records, so the removal works there and
        // the source stays as it was. Highest connectors go first to keep the lower numbers valid.
        if (item.fType == 77)
        {
            RemoveInput(targetCables, item.fId, 1);
            RemoveInput(targetCables, item.fId, 0);
            RemoveOutput(targetCables, item.fId, 2);
            RemoveOutput(targetCables, item.fId, 1);
            RemoveOutput(targetCables, item.fId, 0);
            RemoveModule(records, item.fId);
            continue;
        }
        targetModules.PushBack(item);
        // Names are picked per kept module, so they land in module order, and a name whose id
        // matches no kept module is not carried over.
        for (NSFile_V11::CModuleNameData_11::CIterator name(sourceNames); !name.IsAtEnd(); ++name)
        {
            if (name.GetModuleID() == item.fId)
            {
                targetNames.AddName(item.fId, name.GetModuleName());
            }
        }
    }
}

// A step over a source given as an rvalue takes its records (see
// CopyRecords); the records it reads after that are the ones CopyRecords
// leaves.
template <class TSource> void Step17to18(TSource&& source, CPatchFile_18& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    AddParamSetting8(target);
    RunModuleUpdates(target, nullptr, &UpdateModule17to18);
}

template <class TSource> void Step18to19(TSource&& source, CPatchFile_19& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    AddParamSetting8(target);
    RunModuleUpdates(target, nullptr, &UpdateModule18to19);
}

template <class TSource> void Step19to20(TSource&& source, CPatchFile_20& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    AddParamSetting8(target);
    RunModuleUpdates(target, nullptr, &UpdateModule19to20);
}

template <class TSource>
void Step20to21(TSource&& source, CPatchFile_21& target, const CPerformanceData* performance)
{
    // The morph map is held back because a moving copy would empty it before RebuildMorphMap could
    // read it.
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAllButMorphMap);
    RebuildMorphMap(source.fMorphMapData, target.fMorphMapData);
    // Comes after the rebuild, which adds the source's settings without checking whether one
    // exists; this call does check, so setting 8 is not added twice.
    AddParamSetting8(target);
    RunModuleUpdates(target, performance, &UpdateModule20to21, &CableCheck20to21,
                     &PartSelectorCheck20to21);
}

template <class TSource>
void Step21to22(TSource&& source, CPatchFile_22& target, const CPerformanceData* performance)
{
    // Modules and their names stay in the source for CopyModules, while cables, parameters and
    // maps must already be in the target for its removals to act on.
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAllButModules);
    for (std::size_t area = 0; area < 2; ++area)
    {
        // Module, name and cable lists are indexed by 0 and 1, but parameters and custom data by
        // EAreaIndex, hence the translation.
        CopyModules(source.fModuleData[area], source.fModuleNameData[area],
                    target.fModuleData[area], target.fModuleNameData[area], target.fCableData[area],
                    Records(target, area == 0 ? kVoiceIndex : kFXIndex, performance));
    }
    // Updates wait until both areas are copied, since they walk the target's module lists, which
    // are still empty before that.
    UpdatePseudoModules(target, performance, &UpdateModule21to22);
    UpdateAreas(target, performance, &UpdateModule21to22, nullptr,
                [](std::uint8_t type, std::uint8_t, TSelectors& values)
                {
                    // A zero is appended behind the selectors the module already has, so their
                    // positions do not change.
                    if (type == 69)
                    {
                        values.push_back(0);
                    }
                });
}

template <class TSource> void Step22to23(TSource&& source, CPatchFile_23& target)
{
    CopyRecords(std::forward<TSource>(source), target, ECopy::kAll);
    // The flag is derived from the type alone, so whatever value came over with the copied module
    // is overwritten. No parameters change in this step.
    for (auto& modules : target.fModuleData)
    {
        for (NSFile_V11::CModuleData_11::CIterator it(modules); !it.IsAtEnd(); ++it)
        {
            (*it).fLocked = GetDefaultMutationLock((*it).fType);
        }
    }
}
} // namespace

void ConvertPatch17to18(const CPatchFile_17& source, CPatchFile_18& target)
{
    Step17to18(source, target);
}

void TakePatch17to18(CPatchFile_17&& source, CPatchFile_18& target)
{
    Step17to18(std::move(source), target);
}

void ConvertPatch18to19(const CPatchFile_18& source, CPatchFile_19& target)
{
    Step18to19(source, target);
}

void TakePatch18to19(CPatchFile_18&& source, CPatchFile_19& target)
{
    Step18to19(std::move(source), target);
}

void ConvertPatch19to20(const CPatchFile_19& source, CPatchFile_20& target)
{
    Step19to20(source, target);
}

void TakePatch19to20(CPatchFile_19&& source, CPatchFile_20& target)
{
    Step19to20(std::move(source), target);
}

void ConvertPatch20to21(const CPatchFile_20& source, CPatchFile_21& target,
                        const CPerformanceData* performance)
{
    Step20to21(source, target, performance);
}

void TakePatch20to21(CPatchFile_20&& source, CPatchFile_21& target,
                     const CPerformanceData* performance)
{
    Step20to21(std::move(source), target, performance);
}

void ConvertPatch21to22(const CPatchFile_21& source, CPatchFile_22& target,
                        const CPerformanceData* performance)
{
    Step21to22(source, target, performance);
}

void TakePatch21to22(CPatchFile_21&& source, CPatchFile_22& target,
                     const CPerformanceData* performance)
{
    Step21to22(std::move(source), target, performance);
}

void ConvertPatch22to23(const CPatchFile_22& source, CPatchFile_23& target)
{
    Step22to23(source, target);
}

void TakePatch22to23(CPatchFile_22&& source, CPatchFile_23& target)
{
    Step22to23(std::move(source), target);
}
