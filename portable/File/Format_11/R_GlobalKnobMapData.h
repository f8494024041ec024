#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x5f, a performance's global knob map: as section 0x62, each
// assigned knob followed by its slot in 2 bits.
class R_GlobalKnobMapData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x5f;

    struct SBarb
    {
        std::uint8_t fSlot = 0; // 0..3
        NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
        std::uint8_t fModuleId = 0;
        std::uint8_t fParamNumber = 0;
        std::uint8_t fAssignType = 0;
    };

    R_GlobalKnobMapData() : R_Base(kTag) {}

protected:
    virtual void RdNoBarb() {}
    virtual void RdBarb(const SBarb&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
