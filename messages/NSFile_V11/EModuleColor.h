#pragma once

#include <cstdint>

namespace NSFile_V11
{
// The panel colour index of a module, one byte on the wire; 0 for a new
// module.
enum EModuleColor : std::int32_t
{
    kModuleColor0 = 0
};
} // namespace NSFile_V11
