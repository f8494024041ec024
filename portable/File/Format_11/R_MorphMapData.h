#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x65, a patch's morph map: setting count 8, group count 4, a
// 2-bit keyboard assignment per group; per setting its id 8, a 7-bit value
// per group, morph count 8, and per morph context 2, module id 8,
// parameter 7, morph group 4 and a signed amount 8. The keyboard
// assignments and group values reach no callback; a morph group above 8
// is taken as 8 (none).
class R_MorphMapData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x65;
    static constexpr std::uint8_t kNoGroup = 8;

    struct SMorph
    {
        NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
        std::uint8_t fModuleId = 0;
        std::uint8_t fParamNumber = 0;
        std::uint8_t fMorphGroup = kNoGroup; // 0..7, 8 for none
        std::int8_t fAmount = 0;
    };

    R_MorphMapData() : R_Base(kTag) {}

protected:
    virtual void RdVariation(std::uint8_t /*settingId*/) {}
    virtual void RdMorph(const SMorph&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
