#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>
#include <string_view>

namespace Format_11
{
// Section 0x5a, the module names of one area: context 2 bits, six zero
// bits, name count 8; per name the module id 8 and at most 16 characters,
// followed by a zero byte only when shorter.
class R_ModuleNameData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x5a;
    static constexpr std::size_t kMaxNameLength = 16;

    R_ModuleNameData() : R_Base(kTag) {}

protected:
    virtual void RdContext(NSFile_V7::EContext) {}
    // The name without its terminator; the view lasts for the call.
    virtual void RdName(std::uint8_t /*moduleId*/, std::string_view /*name*/) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
