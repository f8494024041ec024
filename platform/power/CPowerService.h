#pragma once

#include "platform/power/CPowerListener.h"
#include "platform/power/CPowerLock.h"

#include <memory>
#include <string_view>

namespace NSPlatform
{
// The system's power manager as a program that talks to a device sees it:
// it may hold idle sleep off, delay system sleep until the program has put
// its device away, and tells of sleep and wake. Main thread only.
//
// Every lock is optional: where none can be had (no power manager, or it
// refuses) the call answers null and the program goes on without one.
class CPowerService
{
public:
    virtual ~CPowerService() = default;

    // Keeps the system from sleeping because the user is idle, while the
    // lock lives. why: a short text the system may show.
    virtual std::unique_ptr<CPowerLock> HoldOffIdleSleep(std::string_view why) = 0;

    // Makes system sleep (requested by the user or the system) wait while
    // the lock lives, for a bounded time the system sets.
    virtual std::unique_ptr<CPowerLock> DelaySystemSleep(std::string_view why) = 0;

    // Never blocks: delivers the notices of sleep and wake that came since
    // the last call, in order.
    virtual void Poll(CPowerListener& listener) = 0;
};
} // namespace NSPlatform
