/*
 * Copies modules and their selector values in two steps. RdModule registers the module, decides
 * whether it stays, and leaves its type, id and removed flag for the RdSelectorValue call that
 * follows. Selector values are scaled first and reordered second.
 */
#include "portable/File/Format_11/CpyModuleData.h"

#include "portable/File/Format_11/CStreamFilter.h"

#include <array>

namespace Format_11
{
void CStreamParser::CpyModuleData::RdContext(NSFile_V7::EContext context)
{
    fContext = context;
    fWriter.WrContext(context);
}

void CStreamParser::CpyModuleData::RdModule(const SModule& module)
{
    fType = static_cast<std::uint8_t>(module.fType);
    fModuleId = static_cast<std::uint8_t>(module.fModuleId);
    // Done before the removal test, so dropped modules are in the map too; later sections need
    // their type to drop what refers to them.
    fFilter->DoTaskMap(fType, fFilter->GetSlot(), fContext, fModuleId);
    fRemoved = fFilter->IsModuleDeleted(fType);
    if (fRemoved)
    {
        return;
    }
    SModule changed;
    fWriter.WrModule(fFilter->UpdateModule(module, changed) ? changed : module);
}

void CStreamParser::CpyModuleData::RdSelectorValue(std::span<const std::uint8_t> values)
{
    if (fRemoved)
    {
        return;
    }
    const bool scaled = fFilter->IsModuleSelectorsScaled(fType);
    const bool reordered = fFilter->IsModuleSelectorReorder(fType);
    if (!scaled && !reordered)
    {
        fWriter.WrSelectorValue(values);
        return;
    }
    std::array<std::uint8_t, kMaxSelectors> scaledValues{};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const auto selector = static_cast<std::uint8_t>(i);
        // Scaling goes by the old selector index, so it must come before the reordering.
        scaledValues[i] =
            fFilter->IsSelectorScaled(fType, selector)
                ? fFilter->ScaleSelectorValue(fType, fContext, fModuleId, selector, values[i])
                : values[i];
    }
    const std::span<const std::uint8_t> current(scaledValues.data(), values.size());
    std::array<std::uint8_t, CStreamFilter::kMaxParams> reorderedValues{};
    std::uint8_t count = 0;
    // The reordered list may differ in length, hence count; if the filter declines, the scaled
    // values go out in their old order.
    if (reordered && fFilter->SelectorReorder(fType, current, reorderedValues, count))
    {
        fWriter.WrSelectorValue(std::span<const std::uint8_t>(reorderedValues.data(), count));
        return;
    }
    fWriter.WrSelectorValue(current);
}
} // namespace Format_11
