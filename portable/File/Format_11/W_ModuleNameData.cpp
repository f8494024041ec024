/*
 * Writes module names, each as an id and its characters, with a zero byte after a name shorter
 * than the maximum.
 */
#include "portable/File/Format_11/W_ModuleNameData.h"

#include "portable/File/Format_11/R_ModuleNameData.h"

namespace Format_11
{
void W_ModuleNameData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    Prolog(R_ModuleNameData::kTag);
}

void W_ModuleNameData::WrContext(NSFile_V7::EContext context)
{
    Put(static_cast<std::uint32_t>(context), 2);
    Put(0, 6);
    fCountPos = Out().GetPos();
    Put(0, 8);
}

void W_ModuleNameData::WrName(std::uint8_t moduleId, std::string_view name)
{
    Count(fCount, 255);
    Put(moduleId, 8);
    PutName(name, R_ModuleNameData::kMaxNameLength);
}

void W_ModuleNameData::WrEnd()
{
    // Empty if WrContext was not called since WrBegin; there is then no count to store.
    if (fCountPos)
    {
        Out().WrAtPos_U(*fCountPos, fCount, 8);
    }
    Epilog();
}
} // namespace Format_11
