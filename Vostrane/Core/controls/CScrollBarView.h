#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The scroll bar control. Only its system sizes stand here so far; the
// control itself comes with the standard controls.
namespace NSVostrane
{

class CScrollBarView
{
public:
    // The width of a vertical and the height of a horizontal system scroll
    // bar, in pixels.
    static constexpr s16 GetSystemScrollBarWidth() { return 15; }
    static constexpr s16 GetSystemScrollBarHeight() { return 15; }
};

} // namespace NSVostrane
