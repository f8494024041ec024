/*
 * Moves simulated time forward without sleeping.
 */
#include "platform/clock/CHeadlessClock.h"

namespace NSPlatform
{

void CHeadlessClock::AdvanceTo(std::uint64_t us)
{
    std::uint64_t now = fNow.load();
    // A failed exchange reloads now, so a concurrent advance beyond us ends the loop instead of
    // being undone.
    while (now < us && !fNow.compare_exchange_weak(now, us))
    {
    }
}

bool CHeadlessClock::WaitUntil(std::uint64_t target, std::stop_token stop)
{
    if (stop.stop_requested())
        return false;
    AdvanceTo(target);
    return true;
}

} // namespace NSPlatform
