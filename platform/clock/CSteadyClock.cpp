#include "platform/clock/CSteadyClock.h"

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

} // namespace NSPlatform
