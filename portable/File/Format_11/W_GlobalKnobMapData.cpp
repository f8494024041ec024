/*
 * Writes one entry per knob in call order: a single 0 bit for an unassigned knob, or a 1 bit and
 * the assignment's fields.
 */
#include "portable/File/Format_11/W_GlobalKnobMapData.h"

namespace Format_11
{
void W_GlobalKnobMapData::WrBegin()
{
    fCount = 0;
    Prolog(R_GlobalKnobMapData::kTag);
    fCountPos = Out().GetPos();
    Put(0, 16);
}

void W_GlobalKnobMapData::WrNoBarb()
{
    // An unassigned knob counts too, as no knob number is written and only its place identifies
    // it.
    Count(fCount, 65535);
    Put(0, 1);
}

void W_GlobalKnobMapData::WrBarb(const R_GlobalKnobMapData::SBarb& barb)
{
    Count(fCount, 65535);
    Put(1, 1);
    Put(static_cast<std::uint32_t>(barb.fContext), 2);
    Put(barb.fModuleId, 8);
    Put(barb.fAssignType, 2);
    Put(barb.fParamNumber, 7);
    Put(barb.fSlot, 2);
}

void W_GlobalKnobMapData::WrEnd()
{
    Out().WrAtPos_U(fCountPos, fCount, 16);
    Epilog();
}
} // namespace Format_11
