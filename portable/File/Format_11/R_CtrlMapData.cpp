/*
 * Decodes the controller assignments, filling a fresh SCtrl per entry and handing it to RdCtrl in
 * stored order.
 */
#include "portable/File/Format_11/R_CtrlMapData.h"

namespace Format_11
{
namespace
{
constexpr std::uint64_t kCtrlBits = 7 + 2 + 8 + 7;
}

R_Base::EBody R_CtrlMapData::ReadBody(CBitStreamI& stream)
{
    const unsigned count = stream.Rd_U(7);
    // Entries have a fixed size of 24 bits, so this one check covers the whole list: 3 entries
    // need 72 bits.
    if (!Fits(stream, count, kCtrlBits))
    {
        return EBody::kRefused;
    }
    for (unsigned i = 0; i < count; ++i)
    {
        SCtrl ctrl;
        ctrl.fController = static_cast<std::uint8_t>(stream.Rd_U(7));
        ctrl.fContext = static_cast<NSFile_V7::EContext>(stream.Rd_U(2));
        ctrl.fModuleId = stream.Rd_U8();
        ctrl.fParamNumber = static_cast<std::uint8_t>(stream.Rd_U(7));
        RdCtrl(ctrl);
    }
    return EBody::kRead;
}
} // namespace Format_11
