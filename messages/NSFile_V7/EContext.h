#pragma once

#include <cstdint>

namespace NSFile_V7
{
// The area of a patch that a module, parameter or record belongs to.
enum EContext : std::int32_t
{
    kFXArea = 0,
    kVoiceArea = 1,
    kPatchSettings = 2
};
} // namespace NSFile_V7
