#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Format_11
{
// Writes section 0x5b (layout at R_CustomData): WrBegin, WrContext,
// WrCustom per module, WrEnd. At most 255 modules of 255 bytes each.
class W_CustomData : public W_Base
{
public:
    explicit W_CustomData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrCustom(std::uint8_t moduleId, std::span<const std::uint8_t> bytes);

private:
    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
