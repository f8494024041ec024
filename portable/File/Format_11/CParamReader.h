#pragma once

#include "portable/File/Format_11/R_ParamData.h"

#include <cstdint>

namespace Format_11
{
// Looks one parameter value up in a stream of sections, from a position on:
// the first parameter section item of the context, module id and setting
// that holds the parameter. Sections of other kinds are skipped.
class CParamReader : public R_ParamData
{
public:
    // 0 when no section holds the value before the stream's end (or the
    // stream is damaged); the stream is a copy and is not moved for the
    // caller.
    std::uint8_t GetParamValue(CBitStreamI stream, NSFile_V7::EContext context,
                               std::uint8_t moduleId, std::uint8_t settingId, std::uint8_t param);

private:
    void RdContext(NSFile_V7::EContext context) override;
    void RdModule(std::uint8_t moduleId, std::uint8_t paramCount) override;
    void RdParam(std::uint8_t settingId, std::span<const std::uint8_t> values) override;

    NSFile_V7::EContext fWantedContext = NSFile_V7::kVoiceArea;
    std::uint8_t fWantedModule = 0;
    std::uint8_t fWantedSetting = 0;
    std::uint8_t fWantedParam = 0;
    bool fContextMatches = false;
    bool fModuleMatches = false;
    bool fFound = false;
    std::uint8_t fValue = 0;
};
} // namespace Format_11
