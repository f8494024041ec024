#pragma once

#include "platform/clock/CClock.h"

#include <chrono>

namespace NSPlatform
{

// The real clock: std::chrono::steady_clock, counted from the first use of
// the clock, which the program makes at start-up. Any thread.
class CSteadyClock : public CClock
{
public:
    static CSteadyClock& Get();

    std::uint64_t Microseconds() const override;
    // Sleeps; a sleep that ends early is continued.
    void WaitUntil(std::uint64_t target) override;
    // Sleeps on a condition that only the stop request wakes.
    bool WaitUntil(std::uint64_t target, std::stop_token stop) override;

private:
    CSteadyClock();
    std::chrono::steady_clock::time_point fStart;
};

} // namespace NSPlatform
