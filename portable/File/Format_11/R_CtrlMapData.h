#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x60, the MIDI controller assignments: count 7; per assignment
// controller number 7, context 2, module id 8 and parameter 7.
class R_CtrlMapData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x60;

    struct SCtrl
    {
        NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
        std::uint8_t fModuleId = 0;
        std::uint8_t fParamNumber = 0;
        std::uint8_t fController = 0;
    };

    R_CtrlMapData() : R_Base(kTag) {}

protected:
    virtual void RdCtrl(const SCtrl&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
