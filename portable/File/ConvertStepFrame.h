#pragma once

#include "portable/File/CPatchFile.h"
#include "portable/File/ConvertOperations.h"

#include <cstdint>
#include <functional>
#include <vector>

// The frame in which the conversion steps visit a patch: copying the source's
// records into the fresh target, the parameter setting 8 check, and the walk
// over the seven patch-settings pseudo-modules and both areas' module
// entries with a step's module update, cable check and part-selector check.
namespace NSFileConvert
{
// A step's module update: module type, module id, the entry's part-selector
// values (none for the pseudo-modules) and the records of its area.
using TModuleUpdate =
    std::function<void(std::uint8_t type, std::uint8_t id, std::vector<std::uint8_t>* partSelectors,
                       const SConvertRecords& records)>;
using TCableCheck =
    std::function<void(std::uint8_t type, std::uint8_t id, NSFile_V11::CCableData_11& cables)>;
using TPartSelectorCheck =
    std::function<void(std::uint8_t type, std::uint8_t id, std::vector<std::uint8_t>& values)>;

// Which records CopyRecords leaves to the step.
enum class ECopy
{
    kAll,
    kAllButMorphMap,
    kAllButModules // module lists and module names
};

// The record index of an area's parameter list and custom data.
enum EAreaIndex : std::size_t
{
    kSettingsIndex = 0,
    kVoiceIndex = 1,
    kFXIndex = 2
};

// Each record of the source into the target, whole.
void CopyRecords(const CPatchFile_13& source, CPatchFile_13& target, ECopy what);
// The same for a source that is dropped afterwards: the records it gives
// move into the target and are left empty; those the step leaves are kept.
void CopyRecords(CPatchFile_13&& source, CPatchFile_13& target, ECopy what);
// Version 12: the buffers of its two custom data records go to the voice and
// FX area, whatever context the records carried; the patch settings' custom
// data stays empty.
void CopyRecords(const CPatchFile_11& source, CPatchFile_13& target);
void CopyRecords(CPatchFile_11&& source, CPatchFile_13& target);
// Adds an empty parameter setting 8 to a morph map that lacks it.
void AddParamSetting8(CPatchFile_13& target);
SConvertRecords Records(CPatchFile_13& target, EAreaIndex area,
                        const CPerformanceData* performance);
// The update for pseudo-modules 1 to 7 with their types, in id order.
void UpdatePseudoModules(CPatchFile_13& target, const CPerformanceData* performance,
                         const TModuleUpdate& update);
// For each entry of the voice area, then of the FX area: the update, then
// the cable check and the part-selector check where given.
void UpdateAreas(CPatchFile_13& target, const CPerformanceData* performance,
                 const TModuleUpdate& update, const TCableCheck& cableCheck = nullptr,
                 const TPartSelectorCheck& partSelectorCheck = nullptr);
// Steps 12 to 21: pseudo-modules, then both areas.
void RunModuleUpdates(CPatchFile_13& target, const CPerformanceData* performance,
                      const TModuleUpdate& update, const TCableCheck& cableCheck = nullptr,
                      const TPartSelectorCheck& partSelectorCheck = nullptr);
} // namespace NSFileConvert
