#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The framework's clocks, read from the platform's current clock (program
// start is 0). GetSystemMS is the clock of all idle timing and time-outs: a
// signed 32-bit count of milliseconds that wraps after about 24.8 days, so
// callers compare differences of two readings, never the readings themselves.
// The periodic timer task of the old system is not offered: no code creates
// one (all periodic work runs from the idle chain). Any thread may read the
// clocks.
namespace NSVostrane
{

using TMilliSecond = s32;

class CTimer
{
public:
    // Ticks (1/60 s) since program start.
    static u32 GetSystemTick();
    // Microseconds since program start.
    static u64 GetSystemUS();
    // Microseconds / 1000 cut to a signed 32-bit value.
    static TMilliSecond GetSystemMS();

    // ms * 6 / 100 and ticks * 100 / 6 in signed 32-bit arithmetic,
    // truncated toward zero.
    static s32 MSToTicks(s32 ms);
    static s32 TicksToMS(s32 ticks);

    // Wait until the clock has reached start + n; return the last reading.
    static u32 WaitForTicks(s32 n);
    static TMilliSecond WaitForMS(s32 n);

    // Milliseconds from `earlier` to `later` on the wrapping clock.
    static s32 MSBetween(TMilliSecond earlier, TMilliSecond later)
    {
        return static_cast<s32>(static_cast<u32>(later) - static_cast<u32>(earlier));
    }
};

} // namespace NSVostrane
