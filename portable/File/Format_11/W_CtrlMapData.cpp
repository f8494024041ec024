/*
 * Writes a controller map whose count opens the body, so WrBegin itself reserves the field that
 * WrEnd fills.
 */
#include "portable/File/Format_11/W_CtrlMapData.h"

namespace Format_11
{
void W_CtrlMapData::WrBegin()
{
    fCount = 0;
    Prolog(R_CtrlMapData::kTag);
    fCountPos = Out().GetPos();
    Put(0, 7);
}

void W_CtrlMapData::WrCtrl(const R_CtrlMapData::SCtrl& ctrl)
{
    // Counting first refuses a 128th assignment before any of its bits are written.
    Count(fCount, 127);
    Put(ctrl.fController, 7);
    Put(static_cast<std::uint32_t>(ctrl.fContext), 2);
    Put(ctrl.fModuleId, 8);
    Put(ctrl.fParamNumber, 7);
}

void W_CtrlMapData::WrEnd()
{
    Out().WrAtPos_U(fCountPos, fCount, 7);
    Epilog();
}
} // namespace Format_11
