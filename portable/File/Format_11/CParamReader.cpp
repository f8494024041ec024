/*
 * Looks a value up by keeping match state between the callbacks of a section scan: context first,
 * then module id within it, then the setting's values, where a hit stops the scan.
 */
#include "portable/File/Format_11/CParamReader.h"

#include "portable/File/Format_11/SectionScan.h"

namespace Format_11
{
std::uint8_t CParamReader::GetParamValue(CBitStreamI stream, NSFile_V7::EContext context,
                                         std::uint8_t moduleId, std::uint8_t settingId,
                                         std::uint8_t param)
{
    fWantedContext = context;
    fWantedModule = moduleId;
    fWantedSetting = settingId;
    fWantedParam = param;
    fFound = false;
    return ScanSections(*this, stream, [this] { return fFound; }) ? fValue : 0;
}

void CParamReader::RdContext(NSFile_V7::EContext context)
{
    fContextMatches = context == fWantedContext;
    // A module matched under the previous context must not count under this one.
    fModuleMatches = false;
}

void CParamReader::RdModule(std::uint8_t moduleId, std::uint8_t)
{
    fModuleMatches = fContextMatches && moduleId == fWantedModule;
}

void CParamReader::RdParam(std::uint8_t settingId, std::span<const std::uint8_t> values)
{
    // A matching setting with too few values does not end the search.
    if (fModuleMatches && settingId == fWantedSetting && fWantedParam < values.size())
    {
        fValue = values[fWantedParam];
        fFound = true;
        Abort();
    }
}
} // namespace Format_11
