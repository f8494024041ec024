#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_ModuleData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Format_11
{
// Writes section 0x4a (layout at R_ModuleData): WrBegin, WrContext, per
// module WrModule then WrSelectorValue, WrEnd. At most 255 modules and 15
// selectors; band width and locked are written as 1 exactly when 1.
class W_ModuleData : public W_Base
{
public:
    explicit W_ModuleData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrModule(const R_ModuleData::SModule& module);
    void WrSelectorValue(std::span<const std::uint8_t> values);

private:
    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
