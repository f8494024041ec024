#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_ParamData.h"
#include "portable/File/Format_11/W_ParamData.h"

namespace Format_11
{
// Copies a parameter list: modules of removed types are dropped with all
// their settings; parameters are rescaled (by their old numbers) and then
// reordered as the filter's tasks say.
class CStreamParser::CpyParamData final : public CSectionCopier<R_ParamData, W_ParamData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdModule(std::uint8_t moduleId, std::uint8_t paramCount) override;
    void RdParam(std::uint8_t settingId, std::span<const std::uint8_t> values) override;

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    std::uint8_t fModuleId = 0;
    std::uint8_t fType = 0;
    bool fSkip = false;
    bool fScale = false;
    bool fReorder = false;
};
} // namespace Format_11
