#pragma once

#include "portable/File/Format_11/CStreamFilter.h"

#include <cstdint>

namespace Format_11
{
// The knob-map rule shared by the patch and the global knob map: a knob on
// a module of a removed type, or on a removed parameter, becomes
// unassigned (false); a knob on a moved parameter takes its new number. A
// knob on parameter 0 stays as it is.
inline bool RenumberKnob(const CStreamFilter& filter, std::uint8_t slot,
                         NSFile_V7::EContext context, std::uint8_t moduleId, std::uint8_t& param)
{
    const std::uint8_t type = filter.GetModuleType(slot, context, moduleId);
    if (filter.IsModuleDeleted(type))
    {
        return false;
    }
    if (param == 0)
    {
        return true;
    }
    std::uint8_t moved = param;
    switch (filter.GetParamStatus(type, param, moved))
    {
    case CStreamFilter::EParamStatus::kUnchanged:
        return true;
    case CStreamFilter::EParamStatus::kRemoved:
        return false;
    case CStreamFilter::EParamStatus::kMoved:
        param = moved;
        return true;
    }
    return false;
}
} // namespace Format_11
