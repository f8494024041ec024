#pragma once

#include "platform/clock/CHeadlessClock.h"

#include <atomic>
#include <cstdint>

// The simulated instrument's test clock, in ms: it moves only when the
// instrument lets time pass (a read that times out, a write that times out)
// or the test advances it. Any thread.
//
// Bound to the platform's headless clock, it is that clock: the time the
// instrument lets pass is the time the program's timers (CTimer) read, so
// that a host's deadline runs out without any real wait.
class CSimClock
{
public:
    CSimClock() = default;
    explicit CSimClock(NSPlatform::CHeadlessClock& platform) : fPlatform(&platform) {}

    std::uint32_t NowMs() const
    {
        return fPlatform ? static_cast<std::uint32_t>(fPlatform->Milliseconds()) : fNow.load();
    }
    void Advance(std::uint32_t ms)
    {
        if (fPlatform)
            fPlatform->AdvanceMilliseconds(ms);
        else
            fNow.fetch_add(ms);
    }

private:
    NSPlatform::CHeadlessClock* fPlatform = nullptr; // observed
    std::atomic<std::uint32_t> fNow{0};
};
