#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_ModuleNameData.h"
#include "portable/File/Format_11/W_ModuleNameData.h"

namespace Format_11
{
// Copies a module-name list, dropping the names of modules of removed
// types.
class CStreamParser::CpyModuleNameData final
    : public CSectionCopier<R_ModuleNameData, W_ModuleNameData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdName(std::uint8_t moduleId, std::string_view name) override;

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
};
} // namespace Format_11
