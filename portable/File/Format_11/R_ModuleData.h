#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>
#include <span>

namespace Format_11
{
// Section 0x4a, the modules of one area: context 2 bits, module count 8;
// per module type 8, id 8, column 7, row 7, colour 8, band width 1,
// locked 1, six zero bits, part-selector count 4 and a 6-bit value per
// selector. Values reach the callbacks as read; a context of 3 too.
class R_ModuleData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x4a;
    static constexpr unsigned kMaxSelectors = 15;

    struct SModule
    {
        std::uint32_t fType = 0;
        std::uint32_t fModuleId = 0;
        std::uint32_t fColumn = 0;
        std::uint32_t fRow = 0;
        std::uint32_t fColor = 0;
        std::uint32_t fBandWidth = 0;
        std::uint32_t fLocked = 0;
    };

    R_ModuleData() : R_Base(kTag) {}

protected:
    virtual void RdContext(NSFile_V7::EContext) {}
    // Each module's fixed fields, then its part-selector values.
    virtual void RdModule(const SModule&) {}
    // Abort here stops the section.
    virtual void RdSelectorValue(std::span<const std::uint8_t>) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
