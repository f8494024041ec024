#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Format_11
{
// Writes section 0x4d (layout at R_ParamData): WrBegin, WrContext, per
// module WrModule then WrParam per setting, WrEnd. The setting count is
// always declared as 9, the patches' number of settings. At most 255
// modules and 127 parameters.
class W_ParamData : public W_Base
{
public:
    static constexpr std::uint8_t kDeclaredSettings = 9;

    explicit W_ParamData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrModule(std::uint8_t moduleId, std::uint8_t paramCount);
    void WrParam(std::uint8_t settingId, std::span<const std::uint8_t> values);

private:
    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
