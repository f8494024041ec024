#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Format_11
{
// Writes section 0x5a (layout at R_ModuleNameData): WrBegin, WrContext,
// WrName per name, WrEnd. A name is written up to 16 characters or its
// first zero character. At most 255 names.
class W_ModuleNameData : public W_Base
{
public:
    explicit W_ModuleNameData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrName(std::uint8_t moduleId, std::string_view name);

private:
    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
