#pragma once

#include <cstdint>

namespace NSFile_V11
{
// A module's bandwidth state. Only kAudioRate is told apart from the others.
enum EModuleBandWidth : std::int32_t
{
    kControlRate = 0, // the state of a new module
    kAudioRate = 1
};
} // namespace NSFile_V11
