#pragma once

#include <cstdint>

namespace NSPlatform
{

// The running process and the liveness of others, by process id.
class CProcessInfo
{
public:
    static std::int64_t CurrentID();
    // The user the process runs as.
    static std::uint32_t UserID();
    // Whether a process of that id exists (signal 0 reaches it, or exists
    // but refuses us). False for ids 0 and below.
    static bool IsAlive(std::int64_t id);
};

} // namespace NSPlatform
