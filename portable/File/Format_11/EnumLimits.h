#pragma once

#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V11/ECategory.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/NSFile_V11/EMIDIClockState.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"

#include <cstdint>

namespace Format_11
{
// The limiters of the values the version-11 sections carry. The section
// readers pass values on as read (the records clamp theirs), so each
// enumeration's limiter keeps its argument as it is: a value outside the
// enumeration's names comes back unchanged. The MIDI channel limiter keeps
// the channel's low byte.
constexpr NSFile_V11::ECableColor Limit_ECableColor(NSFile_V11::ECableColor value)
{
    return value;
}

constexpr NSFile_V11::EModuleColor Limit_EModuleColor(NSFile_V11::EModuleColor value)
{
    return value;
}

constexpr NSFile_V11::EDeviceAssignType Limit_EDeviceAssignType(NSFile_V11::EDeviceAssignType value)
{
    return value;
}

constexpr NSFile_V11::ECategory Limit_ECategory(NSFile_V11::ECategory value)
{
    return value;
}

constexpr NSFile_V11::EMIDIClockState Limit_EMIDIClockState(NSFile_V11::EMIDIClockState value)
{
    return value;
}

constexpr NSFile_V11::EModuleBandWidth Limit_EModuleBandWidth(NSFile_V11::EModuleBandWidth value)
{
    return value;
}

constexpr std::uint8_t Limit_TMIDIChannel(std::uint32_t channel)
{
    return static_cast<std::uint8_t>(channel & 0xFF);
}
} // namespace Format_11
