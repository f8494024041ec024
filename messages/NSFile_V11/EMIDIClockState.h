#pragma once

#include <cstdint>

namespace NSFile_V11
{
// Whether the performance's master clock runs.
enum EMIDIClockState : std::int32_t
{
    kMIDIClockStopped = 0,
    kMIDIClockRunning = 1
};
} // namespace NSFile_V11
