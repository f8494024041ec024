#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>
#include <span>

namespace Format_11
{
// Section 0x4d, the parameter values of one area: context 2 bits, module
// count 8, setting count 8; per module id 8 and parameter count 7, then per
// setting the setting id 8 and a 7-bit value per parameter.
class R_ParamData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x4d;
    static constexpr unsigned kMaxParams = 127;

    R_ParamData() : R_Base(kTag) {}

protected:
    virtual void RdContext(NSFile_V7::EContext) {}
    virtual void RdModule(std::uint8_t /*moduleId*/, std::uint8_t /*paramCount*/) {}
    // One setting's values of the current module; Abort here stops the
    // section.
    virtual void RdParam(std::uint8_t /*settingId*/, std::span<const std::uint8_t> /*values*/) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
