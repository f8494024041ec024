/*
 * Copies the knobs of the patch in the current slot, renumbering their parameters.
 */
#include "portable/File/Format_11/CpyKnobMapData.h"

#include "portable/File/Format_11/KnobRenumber.h"

namespace Format_11
{
void CStreamParser::CpyKnobMapData::RdNoBarb()
{
    fWriter.WrNoBarb();
}

void CStreamParser::CpyKnobMapData::RdBarb(const SBarb& barb)
{
    SBarb copy = barb;
    if (RenumberKnob(*fFilter, fFilter->GetSlot(), barb.fContext, barb.fModuleId,
                     copy.fParamNumber))
    {
        fWriter.WrBarb(copy);
    }
    else
    {
        // Writing an empty knob instead of nothing keeps the count and the positions of later
        // knobs.
        fWriter.WrNoBarb();
    }
}
} // namespace Format_11
