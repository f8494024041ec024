/*
 * Filters controller assignments singly, using the context each one carries instead of one kept
 * for the list.
 */
#include "portable/File/Format_11/CpyCtrlMapData.h"

#include "portable/File/Format_11/CStreamFilter.h"

namespace Format_11
{
void CStreamParser::CpyCtrlMapData::RdCtrl(const SCtrl& ctrl)
{
    const std::uint8_t type =
        fFilter->GetModuleType(fFilter->GetSlot(), ctrl.fContext, ctrl.fModuleId);
    // Starts as the old number, so a parameter that the status call leaves alone keeps it.
    std::uint8_t newParam = ctrl.fParamNumber;
    if (fFilter->IsModuleDeleted(type) || fFilter->IsCtrlDeleted(type, ctrl.fParamNumber) ||
        fFilter->GetParamStatus(type, ctrl.fParamNumber, newParam) ==
            CStreamFilter::EParamStatus::kRemoved)
    {
        return;
    }
    SCtrl copy = ctrl;
    copy.fParamNumber = newParam;
    fWriter.WrCtrl(copy);
}
} // namespace Format_11
