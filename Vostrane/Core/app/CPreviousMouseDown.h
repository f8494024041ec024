#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The last single click in a window's content, for double-click detection:
// window-local point, window and event time in ticks. Starts at
// (-1000, -1000), no window, time 0; a double click clears it to zeros.
namespace NSVostrane
{

class CABCWindow;

struct CPreviousMouseDown
{
    s16 x = -1000;
    s16 y = -1000;
    const CABCWindow* window = nullptr;
    u32 when = 0;
};

} // namespace NSVostrane
