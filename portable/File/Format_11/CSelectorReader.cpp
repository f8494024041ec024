/*
 * Looks a selector value up through scan callbacks that narrow by context, then by module id, then
 * take the byte from the value list and stop the scan.
 */
#include "portable/File/Format_11/CSelectorReader.h"

#include "portable/File/Format_11/SectionScan.h"

namespace Format_11
{
std::uint8_t CSelectorReader::GetSelectorValue(CBitStreamI stream, NSFile_V7::EContext context,
                                               std::uint8_t moduleId, std::uint8_t selector)
{
    fWantedContext = context;
    fWantedModule = moduleId;
    fWantedSelector = selector;
    fFound = false;
    // fValue may still hold an earlier lookup's byte, so it counts only when the scan succeeds.
    return ScanSections(*this, stream, [this] { return fFound; }) ? fValue : 0;
}

void CSelectorReader::RdContext(NSFile_V7::EContext context)
{
    fContextMatches = context == fWantedContext;
    // The new context needs a module match of its own.
    fModuleMatches = false;
}

void CSelectorReader::RdModule(const SModule& module)
{
    fModuleMatches = fContextMatches && module.fModuleId == fWantedModule;
}

void CSelectorReader::RdSelectorValue(std::span<const std::uint8_t> values)
{
    if (fModuleMatches && fWantedSelector < values.size())
    {
        fValue = values[fWantedSelector];
        fFound = true;
        Abort();
    }
}
} // namespace Format_11
