#pragma once

#include "portable/File/Format_11/R_GlobalKnobMapData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>

namespace Format_11
{
// Writes section 0x5f (layout at R_GlobalKnobMapData): WrBegin, WrNoBarb or
// WrBarb per knob, WrEnd; the count is the number of knobs written (at most
// 65,535).
class W_GlobalKnobMapData : public W_Base
{
public:
    explicit W_GlobalKnobMapData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrNoBarb();
    void WrBarb(const R_GlobalKnobMapData::SBarb& barb);

private:
    std::uint32_t fCountPos = 0;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
