#include "Vostrane/Core/app/CTimer.h"

#include "platform/clock/CClock.h"

namespace NSVostrane
{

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

} // namespace NSVostrane
