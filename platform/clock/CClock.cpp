/*
 * Turns relative waits into absolute microsecond targets for WaitUntil, and keeps the one
 * installed clock that the whole process shares.
 */
#include "platform/clock/CClock.h"

#include "platform/clock/CSteadyClock.h"

#include <atomic>

namespace NSPlatform
{

namespace
{
std::atomic<CClock*> gInstalled{nullptr};
} // namespace

std::uint32_t CClock::WaitTicks(std::uint32_t n)
{
    const std::uint64_t target = TickStart(std::uint64_t(Ticks()) + n);
    // From tick 0 with n = 1 the target is (1000000 + 59) / 60 = 16667 us, where Ticks() first
    // reads 1.
    WaitUntil(target);
    return Ticks();
}

std::uint64_t CClock::WaitMilliseconds(std::uint64_t n)
{
    // Counts from the millisecond already begun: at 1500 us, n = 1 ends at 2000 us.
    const std::uint64_t target = (Milliseconds() + n) * 1000;
    WaitUntil(target);
    return Milliseconds();
}

CClock& CClock::Current()
{
    CClock* installed = gInstalled.load(std::memory_order_acquire);
    return installed ? *installed : CSteadyClock::Get();
}

void CClock::Install(CClock* clock)
{
    gInstalled.store(clock, std::memory_order_release);
}

} // namespace NSPlatform
