#pragma once

#include "portable/File/Format_11/R_PerformanceData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>

namespace Format_11
{
// Writes section 0x11 (layout at R_PerformanceData): WrBegin, WrGlobal,
// WrSlot for slots A to D in that order, WrEnd. Flags are written as 1 or
// 0; bank and program as the bytes they are.
class W_PerformanceData : public W_Base
{
public:
    explicit W_PerformanceData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrGlobal(const R_PerformanceData::SGlobalSettings& global);
    // The slot is not written: the calls give the slots' order.
    void WrSlot(std::uint8_t slot, const R_PerformanceData::SPatchSettings& settings);
};
} // namespace Format_11
