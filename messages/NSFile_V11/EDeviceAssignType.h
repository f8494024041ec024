#pragma once

#include <cstdint>

namespace NSFile_V11
{
// What a knob target's number means.
enum EDeviceAssignType : std::int32_t
{
    kAssignParameter = 0, // a parameter number of the module
    kAssignLED = 1        // an LED number of the module
};
} // namespace NSFile_V11
