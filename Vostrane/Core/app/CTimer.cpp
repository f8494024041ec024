/*
 * Reads the platform clock in several units and runs periodic callbacks from a list of live
 * timers. The constructor enters a timer in that list and the destructor takes it out.
 * ServeDueTimers goes through the list and calls TimerCallback once per period due, while
 * LimitSleepTicks looks for the earliest due time so that the caller's sleep does not run far past
 * it.
 */
#include "Vostrane/Core/app/CTimer.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/clock/CClock.h"

#include <algorithm>
#include <vector>

namespace NSVostrane
{

namespace
{

// The live timers, oldest first.
std::vector<CTimer*>& LiveTimers()
{
    static std::vector<CTimer*> timers;
    return timers;
}

} // namespace

u32 CTimer::GetSystemTick()
{
    return NSPlatform::CClock::Current().Ticks();
}

u64 CTimer::GetSystemUS()
{
    return NSPlatform::CClock::Current().Microseconds();
}

TMilliSecond CTimer::GetSystemMS()
{
    return static_cast<TMilliSecond>(static_cast<u32>(GetSystemUS() / 1000));
}

s32 CTimer::MSToTicks(s32 ms)
{
    // Widened to 64 bits because ms * 6 leaves the 32-bit range above about 357 million. 1000 ms
    // give 60 ticks, 16 ms give 0.
    return static_cast<s32>(static_cast<s64>(ms) * 6 / 100);
}

s32 CTimer::TicksToMS(s32 ticks)
{
    return static_cast<s32>(static_cast<s64>(ticks) * 100 / 6);
}

u32 CTimer::WaitForTicks(s32 n)
{
    NSPlatform::CClock& clock = NSPlatform::CClock::Current();
    const u32 start = clock.Ticks();
    u32 now = start;
    // The unsigned difference stays right when the tick count wraps. The clock is read again after
    // each wait, so an early wake-up only waits once more; an n of 0 or less returns at once.
    while (static_cast<s32>(now - start) < n)
    {
        clock.WaitUntil(NSPlatform::CClock::TickStart(u64(start) + u64(n)));
        now = clock.Ticks();
    }
    return now;
}

TMilliSecond CTimer::WaitForMS(s32 n)
{
    NSPlatform::CClock& clock = NSPlatform::CClock::Current();
    const TMilliSecond start = GetSystemMS();
    TMilliSecond now = start;
    while (MSBetween(start, now) < n)
    {
        clock.WaitUntil((clock.Milliseconds() + u64(n - MSBetween(start, now))) * 1000);
        now = GetSystemMS();
    }
    return now;
}

// ---- The periodic task

CTimer::CTimer(TCallback callback, void* userData, s32 periodMS)
    : fUserData(userData), fCallback(callback), fPeriodMS(periodMS)
{
    if (callback == nullptr || periodMS < 1)
        throw XInternalError();
    fDueUS = NSPlatform::CClock::Current().Microseconds() + u64(periodMS) * 1000;
    LiveTimers().push_back(this);
}

CTimer::~CTimer()
{
    std::vector<CTimer*>& timers = LiveTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

bool CTimer::IsLive(const CTimer* timer)
{
    const std::vector<CTimer*>& timers = LiveTimers();
    return std::find(timers.begin(), timers.end(), timer) != timers.end();
}

void CTimer::TimerCallback(CTimer* timer)
{
    ++timer->fTickCount;
    // Counted on from the old due time, not from now, so lateness does not add up: a 10 ms timer
    // due at 10 and served at 35 runs for 10, 20 and 30 and is next due at 40.
    timer->fDueUS += u64(timer->fPeriodMS) * 1000;
    // Last: the callback may delete the timer.
    timer->fCallback(timer);
}

void CTimer::ServeDueTimers()
{
    // Every loop pass comes here: nothing to copy while no timer lives.
    if (LiveTimers().empty())
        return;
    const u64 now = NSPlatform::CClock::Current().Microseconds();
    // A copy: callbacks may make and delete timers.
    const std::vector<CTimer*> timers = LiveTimers();
    for (CTimer* timer : timers)
    {
        // The copied list may hold timers that a callback has deleted, so IsLive looks the pointer
        // up before anything is read through it, and does so again after each callback. The fixed
        // now keeps slow callbacks from extending the loop.
        while (IsLive(timer) && timer->fDueUS <= now)
            TimerCallback(timer);
    }
}

u32 CTimer::LimitSleepTicks(u32 sleepTicks)
{
    const std::vector<CTimer*>& timers = LiveTimers();
    if (timers.empty())
        return sleepTicks;
    u64 due = timers.front()->fDueUS;
    for (const CTimer* timer : timers)
        due = std::min(due, timer->fDueUS);
    NSPlatform::CClock& clock = NSPlatform::CClock::Current();
    const u64 now = clock.Microseconds();
    if (due <= now)
        return 0;
    // The first tick at or after the due time.
    const u64 ticks = ((due - now) * 60 + 999999) / 1000000;
    // Rounding up keeps the sleep from ending before the due time: 1 microsecond left gives 1
    // tick, 50000 give 3.
    return static_cast<u32>(std::min<u64>(sleepTicks, ticks));
}

} // namespace NSVostrane
