#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The framework's clocks, read from the platform's current clock (program
// start is 0). GetSystemMS is the clock of all idle timing and time-outs: a
// signed 32-bit count of milliseconds that wraps after about 24.8 days, so
// callers compare differences of two readings, never the readings themselves.
// Any thread may read the clocks.
//
// A CTimer object is a periodic task. Its callback runs on the main thread,
// never on another one, so it may use every framework object: the
// application's event-loop passes (the main loop, modal dialog loops and
// IdleOtherApps) serve the due timers before they wait for the next event,
// and wait no longer than until the next timer is due. Timing is therefore
// as fine as the loop's (a tick, 1/60 s), and a pass that comes late (the
// program was busy, or the platform tracked a menu or a control) runs a
// callback once for each period missed, in a row: the tick count always
// counts the whole periods elapsed since the timer was made. Timers are made,
// served and deleted on the main thread only.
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

    // ---- The periodic task
    using TCallback = void (*)(CTimer* timer);

    // Starts the timer: the callback is due every `periodMS` milliseconds
    // from now, the first time one period from now. XInternalError for a
    // null callback or a period below 1 ms. The user data is the caller's.
    CTimer(TCallback callback, void* userData, s32 periodMS);
    // Stops the timer: its callback never runs again, even when the timer is
    // deleted by a callback while due timers are served.
    virtual ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // The number of periods that have elapsed (callbacks run so far).
    u32 GetTickCount() const { return fTickCount; }
    void* GetUserData() const { return fUserData; }
    s32 GetPeriodMS() const { return fPeriodMS; }

    // Runs the callback of every timer that is due now, once per period
    // elapsed. Timers made by a callback wait for the next call. An exception
    // of a callback passes on (the event loop reports it); that timer has
    // counted its period and runs again at its next one, and the timers not
    // yet served wait for the next call.
    static void ServeDueTimers();
    // The sleep, in ticks, cut to end no earlier than when the next timer is
    // due: 0 when one is due already; `sleepTicks` when there is no timer.
    static u32 LimitSleepTicks(u32 sleepTicks);

private:
    // One period of the timer: counts it, makes the next one due and runs
    // the callback, which may delete the timer.
    static void TimerCallback(CTimer* timer);
    static bool IsLive(const CTimer* timer);

    void* fUserData;
    u32 fTickCount = 0;
    TCallback fCallback;
    s32 fPeriodMS;
    // When the next period ends, in microseconds of the platform's clock.
    u64 fDueUS;
};

} // namespace NSVostrane
