#pragma once

#include "platform/clock/CClock.h"

#include <atomic>

namespace NSPlatform
{

// A clock that only the test moves: it stands still until the test advances
// it, and a wait on it jumps straight to the waited-for time, so that a wait
// for N ticks ends at once with N ticks gone. Starts at 0 microseconds.
// Any thread may read it; the test advances it.
class CHeadlessClock : public CClock
{
public:
    std::uint64_t Microseconds() const override { return fNow.load(); }
    void WaitUntil(std::uint64_t target) override { AdvanceTo(target); }
    bool WaitUntil(std::uint64_t target, std::stop_token stop) override;

    void AdvanceMicroseconds(std::uint64_t us) { fNow.fetch_add(us); }
    void AdvanceMilliseconds(std::uint64_t ms) { AdvanceMicroseconds(ms * 1000); }
    // Moves to the start of the tick n ticks after the current one.
    void AdvanceTicks(std::uint32_t n) { AdvanceTo(TickStart(std::uint64_t(Ticks()) + n)); }
    // Moves forward to `us`; a time in the past changes nothing.
    void AdvanceTo(std::uint64_t us);

private:
    std::atomic<std::uint64_t> fNow{0};
};

} // namespace NSPlatform
