#pragma once

#include <cstdint>

namespace NSPlatform
{

// What the file system says of the volume that holds a path (statvfs).
// Counts of blocks are in units of `fBlockSize` bytes.
struct SVolumeStat
{
    std::uint64_t fBlockSize = 0;
    std::uint64_t fBlocks = 0;
    std::uint64_t fFreeBlocks = 0; // free for an ordinary user
    std::uint64_t fFileSlots = 0;  // inodes, whether used or not
    std::uint64_t fFreeFileSlots = 0;
    bool fReadOnly = false;
};

} // namespace NSPlatform
