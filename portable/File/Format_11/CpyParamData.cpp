/*
 * Copies parameter values module by module. RdModule looks up the type once and sets the skip,
 * scale and reorder flags, which then steer RdParam for each setting of that module. Values pass
 * through scaling and then reordering, or straight to the writer when neither applies.
 */
#include "portable/File/Format_11/CpyParamData.h"

#include "portable/File/Format_11/CStreamFilter.h"

#include <array>

namespace Format_11
{
void CStreamParser::CpyParamData::RdContext(NSFile_V7::EContext context)
{
    fContext = context;
    fWriter.WrContext(context);
}

void CStreamParser::CpyParamData::RdModule(std::uint8_t moduleId, std::uint8_t paramCount)
{
    fModuleId = moduleId;
    fType = fFilter->GetModuleType(fFilter->GetSlot(), fContext, moduleId);
    fSkip = fFilter->IsModuleDeleted(fType);
    if (fSkip)
    {
        return;
    }
    fScale = fFilter->IsModuleParamsScaled(fType);
    std::uint8_t newCount = paramCount;
    fReorder = fFilter->IsModuleParamsMoved(fType, newCount);
    // The count is written ahead of the values, so newCount has to match the number ParamReorder
    // later delivers for each setting.
    fWriter.WrModule(moduleId, newCount);
}

void CStreamParser::CpyParamData::RdParam(std::uint8_t settingId,
                                          std::span<const std::uint8_t> values)
{
    if (fSkip)
    {
        return;
    }
    if (!fScale && !fReorder)
    {
        fWriter.WrParam(settingId, values);
        return;
    }
    std::array<std::uint8_t, kMaxParams> scaled{};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto param = static_cast<std::uint8_t>(i);
        std::uint8_t largest = 0;
        // Here the index is still the old parameter number, which the scaling lookups expect;
        // after reordering it would pick the wrong parameter.
        scaled[i] =
            fScale && fFilter->IsParamScaled(fType, param, largest)
                ? fFilter->ScaleParamValue(fType, fContext, fModuleId, settingId, param, values[i])
                : values[i];
    }
    const std::span<const std::uint8_t> current(scaled.data(), values.size());
    std::array<std::uint8_t, CStreamFilter::kMaxParams> reordered{};
    std::uint8_t count = 0;
    if (fReorder && fFilter->ParamReorder(fType, current, reordered, count))
    {
        fWriter.WrParam(settingId, std::span<const std::uint8_t>(reordered.data(), count));
        return;
    }
    // Reached when only scaling applies or the reorder call returns false; the values keep their
    // old order and number.
    fWriter.WrParam(settingId, current);
}
} // namespace Format_11
