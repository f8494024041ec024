#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_ModuleData.h"
#include "portable/File/Format_11/W_ModuleData.h"

namespace Format_11
{
// Copies a module list, entering each module in the filter's module map:
// modules of removed types are dropped, the filter may change a module, and
// part selectors are rescaled and reordered as its tasks say.
class CStreamParser::CpyModuleData final : public CSectionCopier<R_ModuleData, W_ModuleData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdModule(const SModule& module) override;
    void RdSelectorValue(std::span<const std::uint8_t> values) override;

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    std::uint8_t fModuleId = 0;
    std::uint8_t fType = 0;
    bool fRemoved = false;
};
} // namespace Format_11
