/*
 * The shared machinery of the conversion steps: it brings a source's records into the target and
 * then offers each module of the target to a step's callbacks. Records binds together the lists
 * and maps a callback may change, and they belong to the target, so copying has to be finished
 * before updates start. The patch settings are treated like modules of fixed ids and types, which
 * lets one callback serve both them and the real modules.
 */
#include "portable/File/ConvertStepFrame.h"

#include <array>
#include <utility>

namespace NSFileConvert
{
namespace
{
// The patch settings as pseudo-modules: id 1 to 7 and their module types.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 7> kPseudoModules{
    {{1, 6}, {2, 95}, {3, 135}, {4, 137}, {5, 138}, {6, 136}, {7, 153}}};

// A source taken as an rvalue gives its records (each member is forwarded
// once, and only the member named); a const one is copied.
template <class TSource> void CopyCommon(TSource&& source, CPatchFile_13& target)
{
    // Forwarding before the member access makes just that member an rvalue, so the repeated
    // forwards do not take anything twice.
    target.fPatchHeaderData = std::forward<TSource>(source).fPatchHeaderData;
    target.fCurrentVoiceData = std::forward<TSource>(source).fCurrentVoiceData;
    target.fCableData = std::forward<TSource>(source).fCableData;
    target.fModuleParamData = std::forward<TSource>(source).fModuleParamData;
    target.fKnobMapData = std::forward<TSource>(source).fKnobMapData;
    target.fCtrlMapData = std::forward<TSource>(source).fCtrlMapData;
    target.fTextpadData = std::forward<TSource>(source).fTextpadData;
}

template <class TSource> void CopyRecords13(TSource&& source, CPatchFile_13& target, ECopy what)
{
    target.fModuleCustomData = std::forward<TSource>(source).fModuleCustomData;
    // A left-out record is not touched at all: it stays whole in the source, and the caller fills
    // the target's itself.
    if (what != ECopy::kAllButMorphMap)
    {
        target.fMorphMapData = std::forward<TSource>(source).fMorphMapData;
    }
    if (what != ECopy::kAllButModules)
    {
        target.fModuleData = std::forward<TSource>(source).fModuleData;
        target.fModuleNameData = std::forward<TSource>(source).fModuleNameData;
    }
    CopyCommon(std::forward<TSource>(source), target);
}

template <class TSource> void CopyRecords11(TSource&& source, CPatchFile_13& target)
{
    // Versions 11 and 12 take the context of a custom data chunk from the
    // file unchecked; from 13 on reading refuses one that is not its place's.
    // Each copy therefore takes the context of its slot, keeping the buffers.
    const auto copy = [&](std::size_t from, EAreaIndex to)
    {
        target.fModuleCustomData[to] =
            NSFile_V11::CModuleCustomData_11(CPatchFile_13::kCustomDataContexts[to]);
        // The source is named here as an lvalue, so the copying and the moving form both pass
        // through the same CopyMap call.
        target.fModuleCustomData[to].CopyMap(source.fModuleCustomData[from]);
    };
    // Only the voice and FX slots are filled; the settings slot keeps what the target was
    // constructed with.
    copy(0, kVoiceIndex);
    copy(1, kFXIndex);
    target.fMorphMapData = std::forward<TSource>(source).fMorphMapData;
    target.fModuleData = std::forward<TSource>(source).fModuleData;
    target.fModuleNameData = std::forward<TSource>(source).fModuleNameData;
    CopyCommon(std::forward<TSource>(source), target);
}
} // namespace

void CopyRecords(const CPatchFile_13& source, CPatchFile_13& target, ECopy what)
{
    CopyRecords13(source, target, what);
}

void CopyRecords(CPatchFile_13&& source, CPatchFile_13& target, ECopy what)
{
    CopyRecords13(std::move(source), target, what);
}

void CopyRecords(const CPatchFile_11& source, CPatchFile_13& target)
{
    CopyRecords11(source, target);
}

void CopyRecords(CPatchFile_11&& source, CPatchFile_13& target)
{
    CopyRecords11(std::move(source), target);
}

void AddParamSetting8(CPatchFile_13& target)
{
    // The check makes a repeated call harmless and keeps the morphs of a setting 8 that came with
    // the source.
    if (!target.fMorphMapData.DoesParamSettingExist(8))
    {
        target.fMorphMapData.AddParamSetting(8);
    }
}

// The result holds references into the target and must not outlive it. Custom data and parameters
// belong to the area, whereas the three maps are shared, so the context in a parameter spec is
// what tells the areas apart there.
SConvertRecords Records(CPatchFile_13& target, EAreaIndex area, const CPerformanceData* performance)
{
    return SConvertRecords{target.fModuleCustomData[area],
                           target.fModuleParamData[area],
                           target.fMorphMapData,
                           target.fKnobMapData,
                           target.fCtrlMapData,
                           performance};
}

void UpdatePseudoModules(CPatchFile_13& target, const CPerformanceData* performance,
                         const TModuleUpdate& update)
{
    const SConvertRecords records = Records(target, kSettingsIndex, performance);
    for (const auto& [id, type] : kPseudoModules)
    {
        // Patch settings have no part selectors, so a null pointer is passed; an update that reads
        // selectors must test for it. Cable and selector checks are not run for them.
        update(type, id, nullptr, records);
    }
}

void UpdateAreas(CPatchFile_13& target, const CPerformanceData* performance,
                 const TModuleUpdate& update, const TCableCheck& cableCheck,
                 const TPartSelectorCheck& partSelectorCheck)
{
    for (std::size_t area = 0; area < 2; ++area)
    {
        const SConvertRecords records =
            Records(target, area == 0 ? kVoiceIndex : kFXIndex, performance);
        for (NSFile_V11::CModuleData_11::CIterator it(target.fModuleData[area]); !it.IsAtEnd();
             ++it)
        {
            // Taken by reference so that changes to the selectors land in the target's own module
            // list.
            NSFile_V11::CModuleData_11::CModuleDumpItem& item = *it;
            // Called without a test, so a step must supply an update, whereas both checks may be
            // empty. The order is fixed: the update still sees the selectors as they were before
            // partSelectorCheck changes them.
            update(item.fType, item.fId, &item.fPartSelectors, records);
            if (cableCheck)
            {
                cableCheck(item.fType, item.fId, target.fCableData[area]);
            }
            if (partSelectorCheck)
            {
                partSelectorCheck(item.fType, item.fId, item.fPartSelectors);
            }
        }
    }
}

void RunModuleUpdates(CPatchFile_13& target, const CPerformanceData* performance,
                      const TModuleUpdate& update, const TCableCheck& cableCheck,
                      const TPartSelectorCheck& partSelectorCheck)
{
    // The settings are updated first, then the voice and FX areas, all with the same callback.
    UpdatePseudoModules(target, performance, update);
    UpdateAreas(target, performance, update, cableCheck, partSelectorCheck);
}
} // namespace NSFileConvert
