/*
 * Walks the knobs in stored order and makes one callback for each, RdBarb or RdNoBarb, so an
 * override can find a knob's index by counting calls.
 */
#include "portable/File/Format_11/R_GlobalKnobMapData.h"

namespace Format_11
{
R_Base::EBody R_GlobalKnobMapData::ReadBody(CBitStreamI& stream)
{
    const unsigned count = stream.Rd_U16();
    // An unassigned knob takes just its one bit; an assigned one takes 22.
    if (!Fits(stream, count, 1))
    {
        return EBody::kRefused;
    }
    for (unsigned i = 0; i < count; ++i)
    {
        if (!stream.Rd_Bit())
        {
            RdNoBarb();
            continue;
        }
        SBarb barb;
        barb.fContext = static_cast<NSFile_V7::EContext>(stream.Rd_U(2));
        barb.fModuleId = stream.Rd_U8();
        barb.fAssignType = static_cast<std::uint8_t>(stream.Rd_U(2));
        barb.fParamNumber = static_cast<std::uint8_t>(stream.Rd_U(7));
        barb.fSlot = static_cast<std::uint8_t>(stream.Rd_U(2));
        RdBarb(barb);
    }
    return EBody::kRead;
}
} // namespace Format_11
