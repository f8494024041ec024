#pragma once

#include <atomic>
#include <cstdint>

// The simulated instrument's test clock, in ms: it moves only when the
// instrument lets time pass (a read that times out, a write that times out)
// or the test advances it. Any thread.
class CSimClock
{
public:
    std::uint32_t NowMs() const { return fNow.load(); }
    void Advance(std::uint32_t ms) { fNow.fetch_add(ms); }

private:
    std::atomic<std::uint32_t> fNow{0};
};
