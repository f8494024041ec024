/*
 * Writes parameter values per module and setting. WrContext declares one setting count for all
 * modules, so WrModule and WrEnd first check that the module before is complete. WrModule notes
 * the parameter count against which WrParam checks each setting.
 */
#include "portable/File/Format_11/W_ParamData.h"

#include "portable/File/Format_11/R_ParamData.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>

namespace Format_11
{
void W_ParamData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    fParams.reset();
    fSettings = 0;
    Prolog(R_ParamData::kTag);
}

void W_ParamData::WrContext(NSFile_V7::EContext context)
{
    Put(static_cast<std::uint32_t>(context), 2);
    fCountPos = Out().GetPos();
    Put(0, 8);
    Put(kDeclaredSettings, 8);
}

void W_ParamData::CheckModuleComplete() const
{
    // fParams is empty until the first WrModule, so a section without modules passes.
    if (fParams && fSettings != kDeclaredSettings)
    {
        throw XMStreamOverflow();
    }
}

void W_ParamData::WrModule(std::uint8_t moduleId, std::uint8_t paramCount)
{
    if (!fCountPos || paramCount > R_ParamData::kMaxParams)
    {
        throw XMStreamOverflow();
    }
    CheckModuleComplete();
    Count(fCount, 255);
    Put(moduleId, 8);
    Put(paramCount, 7);
    // A count of 0 is still a module: it needs nine WrParam calls with empty spans.
    fParams = paramCount;
    fSettings = 0;
}

void W_ParamData::WrParam(std::uint8_t settingId, std::span<const std::uint8_t> values)
{
    // Checked up front, since Put would refuse a value only after the id and earlier values were
    // written.
    const bool valuesFit =
        std::all_of(values.begin(), values.end(), [](std::uint8_t value) { return value <= 127; });
    if (!fParams || values.size() != *fParams || fSettings >= kDeclaredSettings || !valuesFit)
    {
        throw XMStreamOverflow();
    }
    ++fSettings;
    Put(settingId, 8);
    for (const std::uint8_t value : values)
    {
        Put(value, 7);
    }
}

void W_ParamData::WrEnd()
{
    CheckModuleComplete();
    if (fCountPos)
    {
        Out().WrAtPos_U(*fCountPos, fCount, 8);
    }
    Epilog();
}
} // namespace Format_11
