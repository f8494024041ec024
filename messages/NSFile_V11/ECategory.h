#pragma once

#include <cstdint>

namespace NSFile_V11
{
// The category of a patch, 0..15 ("No Cat", "Acoustic", ... "User 2"; the
// parameter texts name them). Records replace any larger value by kNoCategory.
enum ECategory : std::uint32_t
{
    kNoCategory = 0,
    kLastCategory = 15
};
} // namespace NSFile_V11
