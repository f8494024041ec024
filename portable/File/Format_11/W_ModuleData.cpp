/*
 * Writes the modules of one context, each as a run of fields from WrModule and a selector list
 * from WrSelectorValue. Only WrModule raises the count, so a module without selectors still needs
 * its WrSelectorValue call, with an empty span.
 */
#include "portable/File/Format_11/W_ModuleData.h"

namespace Format_11
{
void W_ModuleData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    Prolog(R_ModuleData::kTag);
}

void W_ModuleData::WrContext(NSFile_V7::EContext context)
{
    Put(static_cast<std::uint32_t>(context), 2);
    fCountPos = Out().GetPos();
    Put(0, 8);
}

void W_ModuleData::WrModule(const R_ModuleData::SModule& module)
{
    Count(fCount, 255);
    Put(module.fType, 8);
    Put(module.fModuleId, 8);
    Put(module.fColumn, 7);
    Put(module.fRow, 7);
    Put(module.fColor, 8);
    // A 2 becomes 0 here instead of being refused by Put.
    Put(module.fBandWidth == 1 ? 1 : 0, 1);
    Put(module.fLocked == 1 ? 1 : 0, 1);
    Put(0, 6);
}

void W_ModuleData::WrSelectorValue(std::span<const std::uint8_t> values)
{
    // The size goes first, so 16 values are refused before any is written.
    PutSize(values.size(), 4);
    for (const std::uint8_t value : values)
    {
        Put(value, 6);
    }
}

void W_ModuleData::WrEnd()
{
    if (fCountPos)
    {
        Out().WrAtPos_U(*fCountPos, fCount, 8);
    }
    Epilog();
}
} // namespace Format_11
