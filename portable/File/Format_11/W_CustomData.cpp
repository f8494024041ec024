/*
 * Writes byte blocks, each as module id, size and bytes, and tallies them for the count that WrEnd
 * stores.
 */
#include "portable/File/Format_11/W_CustomData.h"

#include "portable/File/Format_11/R_CustomData.h"

namespace Format_11
{
void W_CustomData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    Prolog(R_CustomData::kTag);
}

void W_CustomData::WrContext(NSFile_V7::EContext context)
{
    Put(static_cast<std::uint32_t>(context), 2);
    // The count follows the 2-bit context without padding.
    fCountPos = Out().GetPos();
    Put(0, 8);
}

void W_CustomData::WrCustom(std::uint8_t moduleId, std::span<const std::uint8_t> bytes)
{
    Count(fCount, 255);
    Put(moduleId, 8);
    // More than 255 bytes are refused here, after the id was written and counted.
    PutSize(bytes.size(), 8);
    for (const std::uint8_t byte : bytes)
    {
        Put(byte, 8);
    }
}

void W_CustomData::WrEnd()
{
    if (fCountPos)
    {
        Out().WrAtPos_U(*fCountPos, fCount, 8);
    }
    Epilog();
}
} // namespace Format_11
