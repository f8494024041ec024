#pragma once

#include "portable/File/Format_11/R_KnobMapData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>

namespace Format_11
{
// Writes section 0x62 (layout at R_KnobMapData): WrBegin, WrNoBarb or
// WrBarb per knob, WrEnd; the count is the number of knobs written (at most
// 65,535).
class W_KnobMapData : public W_Base
{
public:
    explicit W_KnobMapData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrNoBarb();
    void WrBarb(const R_KnobMapData::SBarb& barb);

private:
    std::uint32_t fCountPos = 0;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
