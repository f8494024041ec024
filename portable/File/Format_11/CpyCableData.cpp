/*
 * Rewrites cables one at a time, looking up the module type at each end and then the new connector
 * number for that type. A cable carries module ids but no area, so the context read at the head of
 * the list is kept for the lookups.
 */
#include "portable/File/Format_11/CpyCableData.h"

#include "portable/File/Format_11/CStreamFilter.h"

namespace Format_11
{
void CStreamParser::CpyCableData::RdContext(NSFile_V7::EContext context)
{
    fContext = context;
    fWriter.WrContext(context);
}

void CStreamParser::CpyCableData::RdCable(const SConnector& first, const SConnector& second,
                                          std::uint8_t colour)
{
    const std::uint8_t slot = fFilter->GetSlot();
    const std::uint8_t firstType = fFilter->GetModuleType(slot, fContext, first.fModuleId);
    const std::uint8_t secondType = fFilter->GetModuleType(slot, fContext, second.fModuleId);
    if (fFilter->IsModuleDeleted(firstType) || fFilter->IsModuleDeleted(secondType))
    {
        return;
    }
    SConnector newFirst = first;
    // The first end may be an output or an input, which are renumbered separately; the second is
    // always looked up as an input. Both lookups use the old connector number.
    newFirst.fConnector = first.fIsOutput != 0 ? fFilter->GetNewOutput(firstType, first.fConnector)
                                               : fFilter->GetNewInput(firstType, first.fConnector);
    SConnector newSecond = second;
    newSecond.fConnector = fFilter->GetNewInput(secondType, second.fConnector);
    if (newFirst.fConnector == CStreamFilter::kDropped ||
        newSecond.fConnector == CStreamFilter::kDropped)
    {
        return;
    }
    fWriter.WrCable(newFirst, newSecond, colour);
}
} // namespace Format_11
