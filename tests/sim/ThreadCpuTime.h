#pragma once

#include <ctime>

namespace NSSim
{
// The processor time the calling thread has used, in seconds: what one side
// of the rig spends on its own, without the other threads of the process
// that run at the same moment.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
} // namespace NSSim
