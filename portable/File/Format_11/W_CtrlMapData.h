#pragma once

#include "portable/File/Format_11/R_CtrlMapData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>

namespace Format_11
{
// Writes section 0x60 (layout at R_CtrlMapData): WrBegin, WrCtrl per
// assignment, WrEnd. At most 127 assignments (the count has 7 bits).
class W_CtrlMapData : public W_Base
{
public:
    explicit W_CtrlMapData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrCtrl(const R_CtrlMapData::SCtrl& ctrl);

private:
    std::uint32_t fCountPos = 0;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
