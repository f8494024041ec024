/*
 * Writes a knob list with a presence bit ahead of each entry; WrEnd stores the number of entries
 * over WrBegin's zero.
 */
#include "portable/File/Format_11/W_KnobMapData.h"

namespace Format_11
{
void W_KnobMapData::WrBegin()
{
    fCount = 0;
    Prolog(R_KnobMapData::kTag);
    fCountPos = Out().GetPos();
    Put(0, 16);
}

void W_KnobMapData::WrNoBarb()
{
    Count(fCount, 65535);
    Put(0, 1);
}

void W_KnobMapData::WrBarb(const R_KnobMapData::SBarb& barb)
{
    Count(fCount, 65535);
    // The 1 announces 2 + 8 + 2 + 7 = 19 more bits.
    Put(1, 1);
    Put(static_cast<std::uint32_t>(barb.fContext), 2);
    Put(barb.fModuleId, 8);
    Put(barb.fAssignType, 2);
    Put(barb.fParamNumber, 7);
}

void W_KnobMapData::WrEnd()
{
    Out().WrAtPos_U(fCountPos, fCount, 16);
    Epilog();
}
} // namespace Format_11
