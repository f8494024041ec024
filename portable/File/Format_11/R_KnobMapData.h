#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x62, a patch's knob map: knob count 16; per knob an assigned
// bit, and for an assigned knob context 2, module id 8, assign type 2 and
// parameter 7.
class R_KnobMapData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x62;

    struct SBarb
    {
        NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
        std::uint8_t fModuleId = 0;
        std::uint8_t fParamNumber = 0;
        std::uint8_t fAssignType = 0;
    };

    R_KnobMapData() : R_Base(kTag) {}

protected:
    virtual void RdNoBarb() {}
    virtual void RdBarb(const SBarb&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
