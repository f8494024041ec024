/*
 * Copies global knobs in order, looking each up by the slot it names.
 */
#include "portable/File/Format_11/CpyGlobalKnobMapData.h"

#include "portable/File/Format_11/KnobRenumber.h"

namespace Format_11
{
void CStreamParser::CpyGlobalKnobMapData::RdNoBarb()
{
    fWriter.WrNoBarb();
}

void CStreamParser::CpyGlobalKnobMapData::RdBarb(const SBarb& barb)
{
    SBarb copy = barb;
    if (RenumberKnob(*fFilter, barb.fSlot, barb.fContext, barb.fModuleId, copy.fParamNumber))
    {
        fWriter.WrBarb(copy);
    }
    else
    {
        // A dropped assignment still writes an empty knob, so later knobs keep their positions.
        fWriter.WrNoBarb();
    }
}
} // namespace Format_11
