#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>
#include <span>

namespace Format_11
{
// Section 0x5b, the custom data of one area: context 2 bits, module count
// 8; per module id 8, byte count 8 and the bytes.
class R_CustomData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x5b;

    R_CustomData() : R_Base(kTag) {}

protected:
    virtual void RdContext(NSFile_V7::EContext) {}
    virtual void RdCustom(std::uint8_t /*moduleId*/, std::span<const std::uint8_t> /*bytes*/) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
