/*
 * Hands the global settings and then each slot's settings to the writer as soon as the reader has
 * decoded them, so WrGlobal runs before the first WrSlot. Flag bytes arrive here already reduced
 * to bool.
 */
#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_PerformanceData.h"
#include "portable/File/Format_11/W_PerformanceData.h"

namespace Format_11
{
// Copies a performance's settings unchanged.
class CStreamParser::CpyPerformanceData final
    : public CSectionCopier<R_PerformanceData, W_PerformanceData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdGlobal(const SGlobalSettings& global) override { fWriter.WrGlobal(global); }
    void RdSlot(std::uint8_t slot, const SPatchSettings& settings) override
    {
        fWriter.WrSlot(slot, settings);
    }
};
} // namespace Format_11
