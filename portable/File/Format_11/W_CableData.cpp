/*
 * Writes a cable list whose count is unknown until the end: WrContext reserves the field, WrCable
 * tallies, WrEnd stores the tally.
 */
#include "portable/File/Format_11/W_CableData.h"

namespace Format_11
{
void W_CableData::WrBegin()
{
    fCountPos.reset();
    fCount = 0;
    Prolog(R_CableData::kTag);
}

void W_CableData::WrContext(NSFile_V7::EContext context)
{
    Put(static_cast<std::uint32_t>(context), 2);
    // From a byte boundary, the 2-bit context leaves 6 zero bits to add.
    PadToByte();
    fCountPos = Out().GetPos();
    Put(0, 16);
}

void W_CableData::WrCable(const R_CableData::SConnector& first,
                          const R_CableData::SConnector& second, std::uint8_t colour)
{
    Count(fCount, 65535);
    Put(colour, 3);
    Put(first.fModuleId, 8);
    Put(first.fConnector, 6);
    PutFlag(first.fIsOutput, 1);
    Put(second.fModuleId, 8);
    Put(second.fConnector, 6);
}

void W_CableData::WrEnd()
{
    // Without a WrContext there is no count field to fill.
    if (fCountPos)
    {
        Out().WrAtPos_U(*fCountPos, fCount, 16);
    }
    Epilog();
}
} // namespace Format_11
