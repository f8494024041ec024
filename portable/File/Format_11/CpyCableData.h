#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_CableData.h"
#include "portable/File/Format_11/W_CableData.h"

namespace Format_11
{
// Copies a cable list: a cable goes when a module at either end is of a
// removed type or either connector is dropped; otherwise both connectors
// take their new numbers.
class CStreamParser::CpyCableData final : public CSectionCopier<R_CableData, W_CableData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdCable(const SConnector& first, const SConnector& second, std::uint8_t colour) override;

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
};
} // namespace Format_11
