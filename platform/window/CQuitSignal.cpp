/*
 * Notes termination signals in a lock-free flag, which the event loop reads and clears in one
 * step.
 */
#include "platform/window/CQuitSignal.h"

#include <atomic>
#include <csignal>

namespace NSPlatform
{

namespace
{
std::atomic<bool> gRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

extern "C" void HandleQuitSignal(int)
{
    gRequested.store(true);
}
} // namespace

void CQuitSignal::Install()
{
    struct sigaction action = {};
    action.sa_handler = HandleQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts are restarted where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool CQuitSignal::TakeRequest()
{
    return gRequested.exchange(false);
}

} // namespace NSPlatform
