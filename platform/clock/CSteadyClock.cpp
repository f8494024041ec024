#include "platform/clock/CSteadyClock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace NSPlatform
{

namespace
{
// Taken during static initialisation, so that the clock counts from program
// start even when it is first read later.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();
} // namespace

CSteadyClock::CSteadyClock() : fStart(kProgramStart) {}

CSteadyClock& CSteadyClock::Get()
{
    static CSteadyClock clock;
    return clock;
}

std::uint64_t CSteadyClock::Microseconds() const
{
    const auto elapsed = std::chrono::steady_clock::now() - fStart;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

void CSteadyClock::WaitUntil(std::uint64_t target)
{
    while (Microseconds() < target)
        std::this_thread::sleep_until(fStart + std::chrono::microseconds(target));
}

bool CSteadyClock::WaitUntil(std::uint64_t target, std::stop_token stop)
{
    std::mutex lock;
    std::condition_variable_any wake;
    std::unique_lock held(lock);
    // Nothing but the stop request notifies: the wait ends at the time or
    // at the request, and a spurious wake-up only waits again.
    wake.wait_until(held, stop, fStart + std::chrono::microseconds(target), [] { return false; });
    return !stop.stop_requested();
}

} // namespace NSPlatform
