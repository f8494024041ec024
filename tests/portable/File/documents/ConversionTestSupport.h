#pragma once

#include "portable/File/CPatchFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using TValues = std::vector<std::uint8_t>;

// Patch building and reading for conversion tests. Areas by record index:
// 0 patch settings, 1 voice area, 2 FX area (the module lists and cable lists
// of the voice and FX area are index 0 and 1).
template <class TPatch>
void AddModule(TPatch& patch, std::size_t area, std::uint8_t type, std::uint8_t id,
               const TValues& values, const TValues& selectors = {})
{
    auto& params = patch.fModuleParamData[area];
    if (!params.DoesParamSettingExist(0))
    {
        params.AddParamSetting(0);
    }
    params.AddModule(id, static_cast<std::uint8_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        params.SetParamValue(id, 0, static_cast<std::uint8_t>(i), values[i]);
    }
    if (area > 0)
    {
        patch.fModuleData[area - 1].PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
            type, id, 0, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, selectors));
    }
}

// The module's values in a setting.
inline TValues ValuesOf(const NSFile_V11::CModuleParamData_11& params, std::uint8_t id,
                        std::uint8_t setting = 0)
{
    TValues values;
    for (std::uint8_t i = 0; i < params.GetNumberOfParameters(id); ++i)
    {
        values.push_back(params.GetParamValue(id, setting, i));
    }
    return values;
}

// The first entry of an area's module list (0 voice, 1 FX).
template <class TPatch>
const NSFile_V11::CModuleData_11::CModuleDumpItem& FirstModule(const TPatch& patch,
                                                               std::size_t list)
{
    return *NSFile_V11::CModuleData_11::CConstIterator(patch.fModuleData[list]);
}

// One row of a step's rule table: a voice-area module of the type with the
// values (and part selectors) before the step, and its values after.
struct SStepRow
{
    std::uint8_t type;
    TValues before;
    TValues after;
    TValues selectors = {};
};

// Runs step on a source holding the row's module (id 9) and returns the
// module's values in the target.
template <class TSource, class TTarget, class TStep> TValues RunRow(TStep step, const SStepRow& row)
{
    TSource source;
    AddModule(source, 1, row.type, 9, row.before, row.selectors);
    TTarget target;
    step(source, target);
    return ValuesOf(target.fModuleParamData[1], 9);
}

// Every row of a table through the step.
template <class TSource, class TTarget, class TStep>
void ExpectRows(TStep step, const std::vector<SStepRow>& rows)
{
    for (const SStepRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "module type " << int(row.type));
        EXPECT_EQ((RunRow<TSource, TTarget>(step, row)), row.after);
    }
}
