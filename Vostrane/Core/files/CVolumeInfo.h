#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// What the framework tells of one volume of the mount table (see
// NSPlatform::CMountTable for which mounts are volumes and their order; the
// root's comes first). Plain data. Counts that do not fit 32 bits read
// 0xFFFFFFFF. Main thread only.
namespace NSVostrane
{

struct CVolumeInfo
{
    // Mac Roman bytes of a name, then a NUL.
    static constexpr int kVolumeNameSize = 256;

    u8 fAlwaysOne = 1;
    // 1 when the volume cannot be written (mounted read-only).
    u8 fHardwareLocked = 0;
    // The last part of the mount point; "/" for the root.
    char fVolumeName[kVolumeNameSize] = {};
    // In allocation blocks, the file system's own unit.
    u32 fNumAllocBlocks = 0;
    // Free for an ordinary user.
    u32 fNumFreeAllocBlocks = 0;
    // Of the mount point's folder, in seconds since 1 January 1904.
    u32 fCreationDate = 0;
    u32 fModificationDate = 0;
    // The file slots in use: files and folders together, since the file
    // system counts them as one.
    u32 fNumFiles = 0;
    // Not counted apart from the files: always 0.
    u32 fNumFolders = 0;

    // The volume that holds the root folder. XFile when the mount table or
    // the volume cannot be read.
    static std::unique_ptr<CVolumeInfo> CreateBootVolumeInfo();
    // True and a new record for the volume at the index (0-based); false and
    // null past the last. XFile when the mount table or the volume cannot be
    // read.
    static bool CreateEnumVolumeInfo(u16 index, std::unique_ptr<CVolumeInfo>* out);
};

} // namespace NSVostrane
