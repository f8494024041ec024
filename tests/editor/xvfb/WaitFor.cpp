/*
 * Blocks the calling thread, sleeping between checks of a condition.
 */
#include "tests/editor/xvfb/WaitFor.h"

#include <thread>

bool WaitFor(const std::function<bool()>& reached, std::chrono::milliseconds limit)
{
    constexpr auto kPoll = std::chrono::milliseconds(50);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        if (reached())
            return true;
        // Tested after `reached`, so even a zero limit gets one check.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
}
