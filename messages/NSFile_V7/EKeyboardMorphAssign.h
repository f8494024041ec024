#pragma once

#include <cstdint>

namespace NSFile_V7
{
// The keyboard morph assignment of a morph group: 0, 1 or 2 on the wire. The
// editor stores, copies and transmits it without interpreting it.
enum EKeyboardMorphAssign : std::int32_t
{
    kKeyboardMorphNone = 0,
    kKeyboardMorphAssign1 = 1,
    kKeyboardMorphAssign2 = 2
};
} // namespace NSFile_V7
