#pragma once

#include "portable/File/Format_11/R_ModuleData.h"

#include <cstdint>

namespace Format_11
{
// Looks one part-selector value up in a stream of sections, from a
// position on: the first module-list item of the context and module id
// that holds the selector. Sections of other kinds are skipped.
class CSelectorReader : public R_ModuleData
{
public:
    // 0 when no section holds the value before the stream's end (or the
    // stream is damaged); the stream is a copy.
    std::uint8_t GetSelectorValue(CBitStreamI stream, NSFile_V7::EContext context,
                                  std::uint8_t moduleId, std::uint8_t selector);

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdModule(const SModule& module) override;
    void RdSelectorValue(std::span<const std::uint8_t> values) override;

    NSFile_V7::EContext fWantedContext = NSFile_V7::kVoiceArea;
    std::uint8_t fWantedModule = 0;
    std::uint8_t fWantedSelector = 0;
    bool fContextMatches = false;
    bool fModuleMatches = false;
    bool fFound = false;
    std::uint8_t fValue = 0;
};
} // namespace Format_11
