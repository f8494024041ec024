/*
 * Asks the kernel about processes and keeps no state.
 */
#include "platform/process/CProcessInfo.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace NSPlatform
{

std::int64_t CProcessInfo::CurrentID()
{
    return ::getpid();
}

std::uint32_t CProcessInfo::UserID()
{
    return ::getuid();
}

bool CProcessInfo::IsAlive(std::int64_t id)
{
    // To kill, 0 and negative ids mean process groups, and the cast would cut a larger id short.
    if (id <= 0 || id > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

} // namespace NSPlatform
