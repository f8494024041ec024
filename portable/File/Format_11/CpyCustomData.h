#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_CustomData.h"
#include "portable/File/Format_11/W_CustomData.h"

namespace Format_11
{
// Copies a custom-data list, dropping the data of modules of removed types.
class CStreamParser::CpyCustomData final : public CSectionCopier<R_CustomData, W_CustomData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdCustom(std::uint8_t moduleId, std::span<const std::uint8_t> bytes) override;

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
};
} // namespace Format_11
